#pragma once
// Pointer events that the UI event system sends to components. A component
// takes part by deriving from the handler interfaces; events go to the
// nearest object, from the one hit upwards, that has a handler of the kind.
#include "engine/core/Math.h"

namespace lumora {

class Object;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{};      // screen pixels, origin bottom-left
    Vec2 pressPosition{}; // where the press began
    Vec2 delta{};         // movement since the last event
    Object* hit = nullptr;          // object of the top-most graphic under the pointer
    Object* pressTarget = nullptr;  // the object that took the press
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Press and release both inside the same handler's object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// Pointer entering or leaving the handler's object (while up or held).
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

// A drag begins once a held pointer has moved the drag threshold; a drag
// cancels the click.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

} // namespace lumora
