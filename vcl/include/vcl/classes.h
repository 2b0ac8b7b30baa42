#pragma once

// Components, ownership and events.
//
// Every component has an owner that deletes it; a form owns its controls.
// Create components with Make<T>(owner, "Name"): the owner keeps the component
// and the returned pointer is a plain reference to it.

#include <vcl/sysutils.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace vcl {

struct TPoint
{
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

class TObject
{
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;

    // Exact class test: a TBitBtn is not ClassIs<TButton>(), a TMemo not ClassIs<TEdit>().
    template<class T>
    bool ClassIs() const
    {
        return typeid(*this) == typeid(T);
    }
};

class TComponent : public TObject
{
public:
    explicit TComponent(TComponent *owner);
    ~TComponent() override;

    const String &Name() const { return m_name; }
    void SetName(const String &name) { m_name = name; }
    TComponent *Owner() const { return m_owner; }

    // Owned components in creation order.
    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    TComponent *Components(int index) const;
    // The owned component with this exact name, or nullptr.
    TComponent *FindComponent(const String &name) const;

    // Takes ownership; returns the component.
    template<class T>
    T *Own(std::unique_ptr<T> component)
    {
        T *raw = component.get();
        Adopt(std::move(component));
        return raw;
    }

protected:
    virtual void Adopt(std::unique_ptr<TComponent> component);

private:
    TComponent *m_owner;
    String m_name;
    std::vector<std::unique_ptr<TComponent>> m_components;
};

// Creates a component of class T owned by `owner` and names it.
template<class T>
T *Make(TComponent *owner, const String &name)
{
    auto component = std::make_unique<T>(owner);
    component->SetName(name);
    return owner->Own(std::move(component));
}

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
inline constexpr TMouseButton mbLeft = TMouseButton::mbLeft;
inline constexpr TMouseButton mbRight = TMouseButton::mbRight;
inline constexpr TMouseButton mbMiddle = TMouseButton::mbMiddle;

// Keys and buttons held during a mouse event.
enum TShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using TShiftState = unsigned;

using TNotifyEvent = std::function<void(TObject *Sender)>;
using TMouseEvent =
    std::function<void(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject *Sender, TShiftState Shift, int X, int Y)>;

// Binds an event to a handler method: Label1->OnClick = Handler(this, &TForm1::Label1Click);
template<class C, class... Args>
auto Handler(C *self, void (C::*method)(Args...))
{
    return [self, method](Args... args) {
        (self->*method)(args...);
    };
}

// A list of text lines (a memo's lines, a radio group's items).
class TStrings
{
public:
    virtual ~TStrings() = default;
    virtual int Count() const = 0;
    virtual String Get(int index) const = 0;
    virtual void Add(const String &line) = 0;
    virtual void Clear() = 0;
    String operator[](int index) const { return Get(index); }
    // All lines joined with "\n".
    String Text() const;
};

} // namespace vcl
