/*
 * Builds interface objects in small steps: create an object with a RectTransform, add its
 * component, then copy the definition's fields into it. MakeImage and MakeText go through
 * MakeNode, and MakeButton through MakeImage, so a change to node placement reaches them all.
 */
#include "platform/ui/ui_builder.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace engine::ui {

GameObject& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& root = scene.CreateObject(name);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return root;
}

GameObject& MakeNode(GameObject& parent, const std::string& name, const NodeDef& def) {
    GameObject& node = parent.CreateChild(name);
    node.AddComponent<RectTransform>().Place(def.anchor, def.position, def.size, def.pivot);
    return node;
}

GameObject& MakeStretched(GameObject& parent, const std::string& name, float margin) {
    GameObject& node = parent.CreateChild(name);
    node.AddComponent<RectTransform>().Stretch(margin);
    return node;
}

UIImage& AddImage(GameObject& object, const Sprite* sprite, Color color) {
    UIImage& image = object.AddComponent<UIImage>();
    // Only the pointer is stored, so the sprite must stay alive while the image uses it.
    image.sprite = sprite;
    image.color = color;
    return image;
}

UIImage& MakeImage(GameObject& parent, const std::string& name, const ImageDef& def) {
    // A 64 by 32 sprite at scale 2 gives a node of 128 by 64; without a sprite the scale is
    // ignored.
    Vector2 size = def.sprite ? def.sprite->pixelSize() * def.scale : Vector2{100, 100};
    // The pivot keeps its default, so the position places the picture's centre.
    return AddImage(MakeNode(parent, name, {.anchor = def.anchor, .position = def.position, .size = size}),
                    def.sprite);
}

UIText& MakeText(GameObject& parent, const std::string& name, const TextDef& def) {
    // The node's size comes from the definition; a longer text does not widen it here.
    GameObject& node =
        MakeNode(parent, name, {.anchor = def.anchor, .position = def.position, .size = def.size});
    UIText& label = node.AddComponent<UIText>();
    label.SetText(def.text);
    label.fontSize = def.fontSize;
    label.color = def.color;
    label.alignment = def.align;
    label.bold = def.bold;
    return label;
}

// The definition is taken by value so that its handler can be moved into the button.
UIButton& MakeButton(GameObject& parent, const std::string& name, ButtonDef def) {
    UIImage& image =
        MakeImage(parent, name,
                  {.sprite = def.sprite, .anchor = def.anchor, .position = def.position, .scale = def.scale});
    // Shares the image's object, so the picture is the graphic that catches the presses.
    UIButton& button = image.gameObject().AddComponent<UIButton>();
    // The object's name is also what onClick receives, so renaming a button changes what its
    // handler sees.
    button.buttonName = name;
    button.onClick = std::move(def.onClick);
    button.isDefault = def.isDefault;
    button.isBack = def.isBack;
    return button;
}

RectTransform& Rect(GameObject& object) {
    // The object must already have a RectTransform, as those from the makers above do.
    return *object.GetComponent<RectTransform>();
}

}  // namespace engine::ui
