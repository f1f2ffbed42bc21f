/*
 * Draws Pello from vector paths, one picture for each body part, and joins those pictures into a
 * standing figure. The shapes share one figure space, and a FigureCanvas turns their points into
 * pixels of the box that a PelloPartFrame cuts out of that space. Torso and head are drawn
 * straight onto a canvas of their own; arms and legs go through DrawPart, where one routine serves
 * both sides by mirroring. MakePelloFull calls the same makers and lays their pictures down joint
 * on joint with PlacePart, so later parts cover the seams of earlier ones. A shape that grows past
 * its frame is cut off, so the two must change together.
 */
#include "assets/art/pello_art.h"

#include "assets/art/art_kit.h"

namespace art {
namespace {

constexpr Color kSkin = Hex(0xF7C59F);
constexpr Color kSkinShade = Hex(0xE29A78, 0.75f);
constexpr Color kShirt = Hex(0xFFF3DD);
constexpr Color kShirtShade = Hex(0xD9C3E8, 0.85f);
constexpr Color kVest = Hex(0xD6334F);
constexpr Color kVestDark = Hex(0x9E1F45);
constexpr Color kGold = Hex(0xFFC93C);
constexpr Color kGoldDark = Hex(0xE08A1E);
constexpr Color kTrousers = Hex(0x4FD6CF);
constexpr Color kTrousersDark = Hex(0x2397B0);
constexpr Color kSlipper = Hex(0xB8358C);
constexpr Color kTurban = Hex(0xFFF6E6);
constexpr Color kTurbanShade = Hex(0xE4C9A8, 0.9f);
constexpr Color kRuby = Hex(0xFF3F6E);
constexpr float kLine = 1.6f;  // outline half-width: a 3.2 px ink line around every piece

/// A picture window onto figure space: soles at y 0, y up, x centred on Pello.
struct FigureCanvas {
    // Figure space counts y upwards and a picture counts it downwards, so toImage negates y and
    // adds the frame's top edge. In kPelloTorsoFrame (left -26, bottom 20, height 58) the joint
    // (0, 38) lands on pixel (0 + 26, 78 - 38) = (26, 40). One unit is one pixel, so radii and
    // line widths need no conversion.
    explicit FigureCanvas(const PelloPartFrame& frame)
        : image(frame.width, frame.height),
          painter(image),
          toImage(Affine{1, 0, 0, -1, -frame.left, frame.bottom + float(frame.height)}) {}

    /// A path drawn in figure space, mirrored left to right when `mirror` is set, then posed.
    Path New(bool mirror = false) const { return Path(Transform(mirror)); }
    // Paints, gleams and FillCircle take picture pixels, unlike points added to a path from New,
    // so their points must pass through here first. Given the shape's own mirror flag, the shading
    // is mirrored along with the shape.
    Vector2 Map(Vector2 p, bool mirror = false) const { return Transform(mirror).Apply(p); }
    Affine Transform(bool mirror) const {
        // The rightmost factor works first: a limb is posed as the left one and only then mirrored
        // about x 0, so a single angle swings both arms outwards.
        return mirror ? toImage * Affine::Scale(-1, 1) * pose : toImage * pose;
    }

    // Must stay declared before painter: members are built in order of declaration, and painter is
    // built on this image.
    Image image;
    Painter painter;
    Affine toImage;
    Affine pose;  // applied first, in figure space: how a limb hangs from its joint
};

// The left leg; the right one is its mirror image.
void DrawLeg(FigureCanvas& c, bool mirror) {
    Painter& p = c.painter;
    Path trouser = c.New(mirror);
    // The waist reaches y 44, well above the torso's lower edge at 36, so the torso laid over it
    // hides the top of the leg. The inner edge ends at x 1.5, past the middle, so the two legs
    // overlap there and leave no gap. With its outline the waist comes to 45.6, just inside the
    // frame's top at 46.
    trouser.MoveTo({-16, 44});
    trouser.CubicTo({-23, 34}, {-24, 16}, {-13.5f, 10});
    trouser.LineTo({-3.5f, 10});
    trouser.CubicTo({-0.5f, 17}, {2.5f, 32}, {1.5f, 44});
    trouser.Close();
    Piece(p, trouser,
          Paint::Linear(c.Map({-20, 40}, mirror), c.Map({0, 12}, mirror), Hex(0x7FEDE4), kTrousers), kLine,
          WithAlpha(kTrousersDark, 0.85f), 3.5f);
    // Folds of the baggy cloth.
    Path folds = c.New(mirror);
    folds.MoveTo({-15, 30}).QuadTo({-10, 27}, {-6, 31});
    folds.MoveTo({-16, 20}).QuadTo({-11, 17}, {-6, 21});
    p.Stroke(folds, 1.5f, Paint::Solid(WithAlpha(kTrousersDark, 0.8f)));
    Gleam(p, c.Map({-17.5f, 36}, mirror), c.Map({-19.5f, 26}, mirror), c.Map({-16, 17}, mirror), 2.2f, 0.6f);

    Path slipper = c.New(mirror);
    slipper.MoveTo({-3, 10});
    slipper.LineTo({-3, 2.5f});
    slipper.QuadTo({-3, 0}, {-6, 0});
    slipper.LineTo({-14, 0});
    slipper.CubicTo({-20, 0}, {-24, 2}, {-26, 7});
    slipper.CubicTo({-27.5f, 10.5f}, {-25, 14}, {-22, 12.5f});
    slipper.CubicTo({-23.5f, 10}, {-21, 6.5f}, {-16, 7});
    slipper.LineTo({-12, 10});
    slipper.Close();
    Piece(p, slipper, Paint::Linear(c.Map({-20, 9}, mirror), c.Map({-6, 0}, mirror), Hex(0xE05AB0), kSlipper),
          kLine, Hex(0x7E1F6A, 0.8f), 2.0f);
    Path trim = c.New(mirror);
    trim.MoveTo({-5, 6.5f}).QuadTo({-11, 4.5f}, {-18, 6});
    p.Stroke(trim, 1.6f, Paint::Solid(kGold));
    Path pompom = c.New(mirror);
    // Sits on the curled toe, whose tip ends at (-22, 12.5).
    pompom.AddCircle({-21.8f, 12.6f}, 2.4f);
    FillOutlined(p, pompom, Paint::Solid(kGold), 1.1f);

    // Drawn after trousers and slipper because it hides where they meet: both have an edge at y
    // 10, and the cuff covers 8 to 12.5.
    Path cuff = c.New(mirror);
    cuff.AddRoundRect(-14.5f, 8, 12.5f, 4.5f, 2);
    Piece(p, cuff, Paint::Linear(c.Map({0, 12.5f}, mirror), c.Map({0, 8}, mirror), kGold, kGoldDark), 1.3f);
}

// The pose turns about the shoulder, which is also the joint in the arm's frame, so the pivot
// keeps its pixel however far the arm swings. It stays set for every later New and Map on this
// canvas, which suits a canvas that holds one arm only.
void DrawArm(FigureCanvas& c, bool mirror) {
    Painter& p = c.painter;
    // The arm hangs a little away from the body, so the vest shows and he looks relaxed.
    c.pose = Affine::RotateAbout(-11, {-16, 65});
    Path sleeve = c.New(mirror);
    sleeve.MoveTo({-11, 67});
    sleeve.CubicTo({-13, 73}, {-24, 72}, {-24, 63});
    sleeve.CubicTo({-25, 56}, {-25.5f, 49}, {-24.5f, 44});
    sleeve.LineTo({-16.5f, 44});
    sleeve.CubicTo({-16, 50}, {-12, 58}, {-11, 67});
    sleeve.Close();
    Piece(p, sleeve,
          Paint::Linear(c.Map({-24, 70}, mirror), c.Map({-14, 46}, mirror), Color::White(), kShirt), kLine,
          kShirtShade, 3.0f);
    Path crease = c.New(mirror);
    crease.MoveTo({-21.5f, 55}).QuadTo({-19, 52}, {-17.5f, 54});
    p.Stroke(crease, 1.3f, Paint::Solid(Hex(0xC2A9D6)));

    Path hand = c.New(mirror);
    hand.AddCircle({-20.5f, 38.5f}, 5.2f);
    hand.AddEllipse({-16.2f, 40.5f}, 2.4f, 2.0f);  // thumb
    Piece(p, hand, Paint::Radial(c.Map({-22, 41}, mirror), 7, Hex(0xFFDDBF), kSkin), kLine, kSkinShade, 1.8f);

    // The cuff goes on last to hide the wrist: the hand's circle ends at y 43.7 and the sleeve at
    // 44, both inside the cuff's 42.2 to 46.4.
    Path cuff = c.New(mirror);
    cuff.AddRoundRect(-25.5f, 42.2f, 10, 4.2f, 2);
    Piece(p, cuff, Paint::Linear(c.Map({0, 46}, mirror), c.Map({0, 42}, mirror), kGold, kGoldDark), 1.3f);
}

void DrawTorso(FigureCanvas& c) {
    Painter& p = c.painter;
    Path body = c.New();
    body.MoveTo({-10, 71});
    body.CubicTo({-16, 71}, {-19, 68}, {-18, 60});
    body.CubicTo({-17.5f, 52}, {-19, 44}, {-17, 36});
    body.LineTo({17, 36});
    body.CubicTo({19, 44}, {17.5f, 52}, {18, 60});
    body.CubicTo({19, 68}, {16, 71}, {10, 71});
    body.Close();
    Piece(p, body, Paint::Linear(c.Map({-12, 70}), c.Map({10, 40}), Color::White(), kShirt), kLine,
          kShirtShade, 3.0f);

    // Vest panels with a V opening over the shirt.
    for (bool mirror : {false, true}) {
        Path panel = c.New(mirror);
        // The outer edge repeats the shirt's side curves nearly point for point, so no strip of
        // shirt shows beside the vest; reshape the two together. The inner edge runs from x -9.5
        // at the collar to -3.5 at the hem, which with its mirror image leaves an opening 19 wide
        // at the top and 7 at the bottom.
        panel.MoveTo({-9.5f, 71});
        panel.CubicTo({-16, 71}, {-19, 68}, {-18, 60});
        panel.CubicTo({-17.5f, 52}, {-19, 44}, {-17, 37});
        panel.LineTo({-3.5f, 37});
        panel.CubicTo({-3.5f, 48}, {-5.5f, 60}, {-9.5f, 71});
        panel.Close();
        // The gradient's points are not mirrored, so the light comes from the left on both panels.
        // At y 70 the left panel's outer edge (x -16) is at the gradient's start, while the right
        // one's (x 16) is already about 0.37 of the way to the darker red.
        Piece(p, panel, Paint::Linear(c.Map({-16, 70}), c.Map({-4, 40}), Hex(0xF25A6E), kVest), 1.2f,
              WithAlpha(kVestDark, 0.85f), 3.0f);
        Path trim = c.New(mirror);
        trim.MoveTo({-3.8f, 38}).CubicTo({-3.8f, 48}, {-5.8f, 60}, {-9.6f, 70});
        p.Stroke(trim, 2.0f, Paint::Solid(kGold));
        Path dots = c.New(mirror);
        dots.AddCircle({-11.5f, 58}, 1.3f).AddCircle({-12.5f, 50}, 1.3f).AddCircle({-13, 43}, 1.3f);
        p.Fill(dots, Paint::Solid(kGold));
        Path swirl = c.New(mirror);
        swirl.MoveTo({-15.5f, 64}).QuadTo({-13, 66}, {-12, 63.5f});
        p.Stroke(swirl, 1.2f, Paint::Solid(WithAlpha(kGold, 0.9f)));
    }
    Gleam(p, c.Map({-16.5f, 64}), c.Map({-17, 56}), c.Map({-16, 50}), 1.8f, 0.45f);

    // The sash round the waist, its knot and hanging ends on the right.
    Path ends = c.New();
    ends.MoveTo({9, 38})
        .CubicTo({13, 33}, {12, 28}, {14.5f, 24})
        .LineTo({18.5f, 26.5f})
        .CubicTo({16, 30}, {16.5f, 34}, {13, 39})
        .Close();
    ends.MoveTo({11, 38})
        .CubicTo({9, 33}, {9.5f, 29}, {8, 25})
        .LineTo({12, 24.5f})
        .CubicTo({12.5f, 29}, {13.5f, 33}, {14, 38})
        .Close();
    Piece(p, ends, Paint::Linear(c.Map({10, 38}), c.Map({16, 24}), kGold, Hex(0xF29A2E)), 1.3f,
          WithAlpha(kGoldDark, 0.8f), 1.5f);
    // In the middle the sash spans y 34.25 to 42.75, since a quadratic curve bends only halfway to
    // its control point. That hides the shirt's lower edge at 36, the vest's hem at 37 and the
    // tops of the hanging ends, so it has to follow them.
    Path sash = c.New();
    sash.MoveTo({-17.5f, 44})
        .QuadTo({0, 41.5f}, {17.5f, 44})
        .LineTo({17.5f, 35.5f})
        .QuadTo({0, 33}, {-17.5f, 35.5f})
        .Close();
    Piece(p, sash, Paint::Linear(c.Map({0, 44}), c.Map({0, 34}), Hex(0xFFD866), Hex(0xF29A2E)), kLine,
          WithAlpha(kGoldDark, 0.7f), 2.0f);
    Path band = c.New();
    band.MoveTo({-16, 39.5f}).QuadTo({0, 37}, {16, 39.5f});
    p.Stroke(band, 1.1f, Paint::Solid(Hex(0xE07B1E, 0.8f)));
    Path knot = c.New();
    knot.AddEllipse({11.5f, 39.5f}, 3.6f, 3.2f);
    Piece(p, knot, Paint::Radial(c.Map({10.5f, 41}), 4, Hex(0xFFE38A), Hex(0xF29A2E)), 1.2f);
}

void DrawHead(FigureCanvas& c) {
    Painter& p = c.painter;
    // The neck reaches down to y 66, below the torso's collar at 71, and the face covers its upper
    // part. These overlaps keep the figure closed when the head turns a little on its joint.
    Path neck = c.New();
    neck.AddRoundRect(-5, 66, 10, 10, 3);
    Piece(p, neck, Paint::Solid(Hex(0xE8A983)), 1.2f);

    Path ears = c.New();
    // Drawn before the face, which hides their inner halves: an ear starts at x 15.3 and the face
    // extends to 19.5.
    ears.AddEllipse({-19.5f, 88}, 4.2f, 4.8f).AddEllipse({19.5f, 88}, 4.2f, 4.8f);
    Piece(p, ears, Paint::Solid(kSkin), kLine, kSkinShade, 1.5f);

    Path face = c.New();
    face.AddEllipse({0, 89}, 19.5f, 18.5f);
    Piece(p, face,
          Paint::Radial(c.Map({-6, 96}), 26, {{0, Hex(0xFFE2C8)}, {0.55f, kSkin}, {1, Hex(0xEFAE88)}}), kLine,
          kSkinShade, 3.0f);
    // Shadow of the turban across the forehead.
    PaintWithin(p, face, c.New().AddEllipse({0, 106}, 24, 9), Paint::Solid(Hex(0xD9876A, 0.45f)));

    Path cheeks = c.New();
    cheeks.AddEllipse({-11.5f, 82.5f}, 4.2f, 2.6f).AddEllipse({11.5f, 82.5f}, 4.2f, 2.6f);
    p.Fill(cheeks, Paint::Solid(Hex(0xFF7A8A, 0.45f)));

    for (float side : {-1.0f, 1.0f}) {
        // The two glints use fixed offsets, so they sit on the same side of both pupils, as one
        // light would place them. The brow's offsets are multiplied by side, so the brows mirror
        // each other and run from the nose outwards, from x 4 to 10.6 on the right.
        Vector2 eye(7.2f * side, 89.5f);
        Path e = c.New();
        e.AddEllipse(eye, 3.3f, 4.6f);
        p.Fill(e, Paint::Linear(c.Map(eye + Vector2(0, 4)), c.Map(eye - Vector2(0, 4)), Hex(0x3A2250),
                                Hex(0x1A0E2A)));
        p.FillCircle(c.Map(eye + Vector2(-1.0f, 1.7f)), 1.45f, Paint::Solid(Color::White()));
        p.FillCircle(c.Map(eye + Vector2(1.2f, -1.9f)), 0.75f,
                     Paint::Solid(WithAlpha(Color::White(), 0.85f)));
        Path brow = c.New();
        brow.MoveTo(eye + Vector2(-3.2f * side + 0.0f, 6.8f))
            .QuadTo(eye + Vector2(0, 8.6f), eye + Vector2(3.4f * side, 7.0f));
        p.Stroke(brow, 1.6f, Paint::Solid(Hex(0x4A2A3A)));
    }
    Path nose = c.New();
    nose.MoveTo({-1.6f, 85.5f}).QuadTo({0, 84}, {1.6f, 85.5f});
    p.Stroke(nose, 1.4f, Paint::Solid(Hex(0xC9785A)));

    Path mouth = c.New();
    mouth.MoveTo({-6, 80.5f}).QuadTo({0, 79.2f}, {6, 80.5f}).QuadTo({0, 71.5f}, {-6, 80.5f}).Close();
    FillOutlined(p, mouth, Paint::Solid(Hex(0x8A2440)), 0.9f, Hex(0x4A1A30));
    // The tongue has to be clipped to the mouth: its ellipse reaches down to y 72.4, but the lower
    // lip's curve only to 76.
    PaintWithin(p, mouth, c.New().AddEllipse({0, 75}, 3.6f, 2.6f), Paint::Solid(Hex(0xFF7F92)));

    // The turban: a puffy dome wound round the head, folds, a jewel and a plume.
    Path dome = c.New();
    dome.MoveTo({-22, 99});
    dome.CubicTo({-27, 116}, {-13, 128.5f}, {1, 128});
    dome.CubicTo({17, 128}, {28, 116}, {22, 99});
    // The brim dips from 99 at the sides to 96.5 in the middle and so covers the top of the face,
    // which rises to 107.5. The turban must therefore follow the face.
    dome.QuadTo({0, 94}, {-22, 99});
    dome.Close();
    Piece(p, dome,
          Paint::Radial(c.Map({-8, 120}), 34, {{0, Color::White()}, {0.5f, kTurban}, {1, Hex(0xF0DCC0)}}),
          kLine, kTurbanShade, 3.5f);
    Path folds = c.New();
    folds.MoveTo({-19, 108}).CubicTo({-10, 118}, {6, 121}, {19, 116});
    folds.MoveTo({-21, 103}).CubicTo({-10, 112}, {8, 112}, {21.5f, 106});
    folds.MoveTo({-12, 122}).QuadTo({-2, 127}, {10, 124.5f});
    p.Stroke(folds, 1.6f, Paint::Solid(Hex(0xD8B890)));
    Gleam(p, c.Map({-17, 113}), c.Map({-14, 121}), c.Map({-6, 125}), 2.4f, 0.9f);

    // A feather rises from the jewel, in front of the turban.
    Path plume = c.New();
    plume.MoveTo({-1.5f, 106})
        .CubicTo({-5, 117}, {2, 127.5f}, {12.5f, 131.5f})
        .CubicTo({12, 124}, {8.5f, 113}, {3.5f, 106})
        .Close();
    Piece(p, plume, Paint::Linear(c.Map({0, 106}), c.Map({12, 131}), Hex(0x2FB8C8), Hex(0xC8FFF4)), 1.3f,
          Hex(0x1F8A9E, 0.6f), 1.8f);
    Path quill = c.New();
    quill.MoveTo({1, 107}).QuadTo({1.5f, 121}, {11.5f, 130.2f});
    p.Stroke(quill, 1.0f, Paint::Solid(Hex(0xFFFFFF, 0.9f)));

    Path setting = c.New();
    // Covers the cut foot of the plume: its farther corner (3.5, 106) lies about 4 from the
    // centre, within the radius of 5.8.
    setting.AddCircle({0, 104}, 5.8f);
    Piece(p, setting, Paint::Radial(c.Map({-1.5f, 106}), 6, Hex(0xFFF0A0), kGoldDark), 1.2f);
    Path gem = c.New();
    // The tips reach 4.5 from the centre, leaving 1.3 of the gold setting around them.
    gem.MoveTo({0, 108.5f}).LineTo({3.4f, 104}).LineTo({0, 99.5f}).LineTo({-3.4f, 104}).Close();
    p.Fill(gem, Paint::Linear(c.Map({-2, 107}), c.Map({2, 100}), Hex(0xFF8FB0), kRuby));
    p.FillCircle(c.Map({-1.1f, 105.4f}), 1.0f, Paint::Solid(Color::White()));
}

// The mirror flag has to agree with the frame. The left arm's box spans x -36 to -6 and the right
// one's 6 to 36, so an unmirrored arm in the right frame would fall wholly outside the picture.
Image DrawPart(const PelloPartFrame& frame, void (*draw)(FigureCanvas&, bool), bool mirror) {
    FigureCanvas c(frame);
    draw(c, mirror);
    // The image is a member of c, not a local variable, so a plain return would copy it; the move
    // hands over its pixels. The same holds for the torso and the head.
    return std::move(c.image);
}

/// Places a part's picture in a bigger figure picture: its pivot at its joint, turned about it.
void PlacePart(Painter& p, const Image& part, const PelloPartFrame& partFrame, const PelloPartFrame& into,
               float degrees) {
    // The same joint is measured twice, in the part's picture and in the bigger one. For the torso
    // in the full figure that gives (26, 40) and (40, 102), so unturned it is shifted by (14, 62).
    Vector2 pivotPx(partFrame.joint.x - partFrame.left,
                    partFrame.bottom + float(partFrame.height) - partFrame.joint.y);
    Vector2 jointPx(partFrame.joint.x - into.left, into.bottom + float(into.height) - partFrame.joint.y);
    // Reading from the right: bring the pivot to the origin, turn there, then move it to the
    // joint. In another order the part would swing about a picture corner and leave its joint.
    p.DrawImage(part, Affine::Translate(jointPx) * Affine::Rotate(degrees) * Affine::Translate(-pivotPx));
}

}  // namespace

Image MakePelloTorso() {
    FigureCanvas c(kPelloTorsoFrame);
    DrawTorso(c);
    return std::move(c.image);
}

Image MakePelloHead() {
    FigureCanvas c(kPelloHeadFrame);
    DrawHead(c);
    return std::move(c.image);
}

Image MakePelloArmLeft() {
    return DrawPart(kPelloArmLeftFrame, DrawArm, false);
}
Image MakePelloArmRight() {
    return DrawPart(kPelloArmRightFrame, DrawArm, true);
}
Image MakePelloLegLeft() {
    return DrawPart(kPelloLegLeftFrame, DrawLeg, false);
}
Image MakePelloLegRight() {
    return DrawPart(kPelloLegRightFrame, DrawLeg, true);
}

Image MakePelloFull() {
    Image img(kPelloFullFrame.width, kPelloFullFrame.height);
    Painter p(img);
    // The legs come first so the torso can cover their waists, and the head last so its neck lies
    // over the collar. All angles are 0 because the arms' outward tilt is already drawn into their
    // pictures.
    PlacePart(p, MakePelloLegLeft(), kPelloLegLeftFrame, kPelloFullFrame, 0);
    PlacePart(p, MakePelloLegRight(), kPelloLegRightFrame, kPelloFullFrame, 0);
    PlacePart(p, MakePelloTorso(), kPelloTorsoFrame, kPelloFullFrame, 0);
    PlacePart(p, MakePelloArmLeft(), kPelloArmLeftFrame, kPelloFullFrame, 0);
    PlacePart(p, MakePelloArmRight(), kPelloArmRightFrame, kPelloFullFrame, 0);
    PlacePart(p, MakePelloHead(), kPelloHeadFrame, kPelloFullFrame, 0);
    return img;
}

}  // namespace art
