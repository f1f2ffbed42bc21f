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

GameObject& MakeNode(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                     Vector2 size, Vector2 pivot) {
    GameObject& node = parent.CreateChild(name);
    node.AddComponent<RectTransform>().Place(anchor, position, size, pivot);
    return node;
}

GameObject& MakeStretched(GameObject& parent, const std::string& name, float margin) {
    GameObject& node = parent.CreateChild(name);
    node.AddComponent<RectTransform>().Stretch(margin);
    return node;
}

UIImage& AddImage(GameObject& object, const Sprite* sprite, Color color) {
    UIImage& image = object.AddComponent<UIImage>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

UIImage& MakeImage(GameObject& parent, const std::string& name, const Sprite* sprite, Vector2 anchor,
                   Vector2 position, float scale) {
    Vector2 size = sprite ? sprite->pixelSize() * scale : Vector2{100, 100};
    return AddImage(MakeNode(parent, name, anchor, position, size), sprite);
}

UIText& MakeText(GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                 Vector2 anchor, Vector2 position, Vector2 size, Color color, TextAlign align, bool bold) {
    GameObject& node = MakeNode(parent, name, anchor, position, size);
    UIText& label = node.AddComponent<UIText>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    label.bold = bold;
    return label;
}

UIButton& MakeButton(GameObject& parent, const std::string& name, const Sprite* sprite, Vector2 anchor,
                     Vector2 position, std::function<void(const std::string&)> onClick, float scale) {
    UIImage& image = MakeImage(parent, name, sprite, anchor, position, scale);
    UIButton& button = image.gameObject().AddComponent<UIButton>();
    button.buttonName = name;
    button.onClick = std::move(onClick);
    return button;
}

RectTransform& Rect(GameObject& object) {
    return *object.GetComponent<RectTransform>();
}

}  // namespace engine::ui
