/*
 * Lets a wrapper stand in front of another QAccessibleInterface and change single answers by
 * overriding single methods. ForwardingAccessible passes on the questions about the object itself,
 * ForwardedActions those about actions, value and picture, and ForwardedText those about text.
 * interface_cast joins them: it asks the inner interface for a part first and offers the wrapper's
 * own only if there is one. That check is what lets the forwarding methods use the inner parts
 * without testing for null. The inner interface is held by a plain pointer and must outlive the
 * wrapper.
 */
#pragma once

// An interface that answers everything with another one's answers, so that a wrapper says only
// what it answers otherwise. It offers each of the other's interfaces as its own, and no more.
// Its text is a part of its own, which a wrapper may replace.

#include <QAccessible>
#include <QAccessibleInterface>

#include <memory>
#include <utility>

namespace vcl::detail {

// A text and its editing, forwarded.
class ForwardedText : public QAccessibleTextInterface, public QAccessibleEditableTextInterface
{
public:
    // Keeps the inner interface and not its text, which is asked for at each call. So this can be
    // built for an object with no text at all, as the wrapper's shorter constructor does.
    explicit ForwardedText(QAccessibleInterface &inner)
        : m_inner(&inner)
    {}

    // ---- text
    void selection(int index, int *start, int *end) const override
    {
        InnerText()->selection(index, start, end);
    }
    int selectionCount() const override { return InnerText()->selectionCount(); }
    void addSelection(int start, int end) override { InnerText()->addSelection(start, end); }
    void removeSelection(int index) override { InnerText()->removeSelection(index); }
    void setSelection(int index, int start, int end) override
    {
        InnerText()->setSelection(index, start, end);
    }
    int cursorPosition() const override { return InnerText()->cursorPosition(); }
    void setCursorPosition(int position) override { InnerText()->setCursorPosition(position); }
    // Offsets are passed on as they are. A wrapper that changes the text has to replace the other
    // methods that take or give offsets along with this one, or the caret and the letters' places
    // would no longer fit the words.
    QString text(int start, int end) const override { return InnerText()->text(start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override
    {
        return InnerText()->textBeforeOffset(offset, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override
    {
        return InnerText()->textAfterOffset(offset, boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                         int *end) const override
    {
        return InnerText()->textAtOffset(offset, boundary, start, end);
    }
    int characterCount() const override { return InnerText()->characterCount(); }
    // The rectangle is in whatever pixels the inner interface speaks. A wrapper that speaks others
    // converts the result here and, the other way round, the point in offsetAtPoint.
    QRect characterRect(int offset) const override { return InnerText()->characterRect(offset); }
    int offsetAtPoint(const QPoint &point) const override
    {
        return InnerText()->offsetAtPoint(point);
    }
    void scrollToSubstring(int start, int end) override
    {
        InnerText()->scrollToSubstring(start, end);
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        return InnerText()->attributes(offset, start, end);
    }

    // ---- editing
    void deleteText(int start, int end) override { InnerEdit()->deleteText(start, end); }
    // Edits are made by the inner interface, under its own rules. A client gets here only where
    // that interface offers an editable part; for a text that can only be read, interface_cast
    // answers null to the question for editing.
    void insertText(int offset, const QString &text) override
    {
        InnerEdit()->insertText(offset, text);
    }
    void replaceText(int start, int end, const QString &text) override
    {
        InnerEdit()->replaceText(start, end, text);
    }

protected:
    // Null when the inner interface has no text. The methods above don't test for it, so they may
    // be called only on a part that interface_cast has handed out.
    QAccessibleTextInterface *InnerText() const { return m_inner->textInterface(); }
    QAccessibleEditableTextInterface *InnerEdit() const { return m_inner->editableTextInterface(); }

private:
    // Not owned, and used at each call, so it must outlive this object.
    QAccessibleInterface *m_inner;
};

// Actions, a value and a picture, forwarded.
class ForwardedActions : public QAccessibleActionInterface,
                         public QAccessibleValueInterface,
                         public QAccessibleImageInterface
{
public:
    // A base of the wrapper and not a separate part like the text, so a wrapper changes an action
    // or a value by overriding the method itself.
    explicit ForwardedActions(QAccessibleInterface &inner)
        : m_inner(&inner)
    {}

    // ---- actions
    QStringList actionNames() const override { return InnerAction()->actionNames(); }
    QString localizedActionName(const QString &name) const override
    {
        return InnerAction()->localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        return InnerAction()->localizedActionDescription(name);
    }
    // The name goes on unchanged. A wrapper that adds an action in actionNames has to handle it
    // here too, as the inner interface knows nothing of it.
    void doAction(const QString &name) override { InnerAction()->doAction(name); }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return InnerAction()->keyBindingsForAction(name);
    }

    // ---- values
    QVariant currentValue() const override { return InnerValue()->currentValue(); }
    // Nothing is held to the minimum and maximum here; what becomes of a value beyond them is up
    // to the inner interface.
    void setCurrentValue(const QVariant &value) override { InnerValue()->setCurrentValue(value); }
    QVariant maximumValue() const override { return InnerValue()->maximumValue(); }
    QVariant minimumValue() const override { return InnerValue()->minimumValue(); }
    QVariant minimumStepSize() const override { return InnerValue()->minimumStepSize(); }

    // ---- pictures
    QString imageDescription() const override { return InnerImage()->imageDescription(); }
    QSize imageSize() const override { return InnerImage()->imageSize(); }
    QPoint imagePosition() const override { return InnerImage()->imagePosition(); }

protected:
    // Asked of the inner interface, not of the wrapper: the wrapper's own actionInterface() leads
    // back to this object, and forwarding to that would never end. The same holds for the two
    // below.
    QAccessibleActionInterface *InnerAction() const { return m_inner->actionInterface(); }
    QAccessibleValueInterface *InnerValue() const { return m_inner->valueInterface(); }
    QAccessibleImageInterface *InnerImage() const { return m_inner->imageInterface(); }

private:
    QAccessibleInterface *m_inner;
};

// The wrapper to derive from. What a derived class doesn't override is answered by the inner
// interface, which it can reach through Inner() to start from the plain answer and alter it.
class ForwardingAccessible : public QAccessibleInterface, public ForwardedActions
{
public:
    // Takes over the text, which should read from the same inner interface to agree with the rest.
    // With a null text, interface_cast answers null for both text parts, even where the inner
    // interface has them.
    ForwardingAccessible(QAccessibleInterface &inner, std::unique_ptr<ForwardedText> text)
        : ForwardedActions(inner)
        , m_inner(&inner)
        , m_text(std::move(text))
    {}
    explicit ForwardingAccessible(QAccessibleInterface &inner)
        : ForwardingAccessible(inner, std::make_unique<ForwardedText>(inner))
    {}

    bool isValid() const override { return m_inner->isValid(); }
    QObject *object() const override { return m_inner->object(); }
    QWindow *window() const override { return m_inner->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return m_inner->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_inner->focusChild(); }
    // Neighbours come back just as the inner interface gives them; no wrapper is put around them
    // here.
    QAccessibleInterface *childAt(int x, int y) const override { return m_inner->childAt(x, y); }
    QAccessibleInterface *parent() const override { return m_inner->parent(); }
    QAccessibleInterface *child(int index) const override { return m_inner->child(index); }
    int childCount() const override { return m_inner->childCount(); }
    // Agrees with child and childCount because all three ask the same inner interface. A wrapper
    // that adds or leaves out children has to replace them together, and childAt with them.
    int indexOfChild(const QAccessibleInterface *item) const override
    {
        return m_inner->indexOfChild(item);
    }
    QString text(QAccessible::Text t) const override { return m_inner->text(t); }
    void setText(QAccessible::Text t, const QString &text) override { m_inner->setText(t, text); }
    QRect rect() const override { return m_inner->rect(); }
    QAccessible::Role role() const override { return m_inner->role(); }
    QAccessible::State state() const override { return m_inner->state(); }
    QColor foregroundColor() const override { return m_inner->foregroundColor(); }
    QColor backgroundColor() const override { return m_inner->backgroundColor(); }
    void virtual_hook(int id, void *data) override { m_inner->virtual_hook(id, data); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The inner answer comes first, and a null one stands, so the wrapper claims no part that
        // the object behind it lacks.
        void *inner = m_inner->interface_cast(type);
        if (inner == nullptr)
            return nullptr;
        // Each cast names the very base that was asked for. The result travels as void * and is
        // cast straight back to that type, and with several bases their addresses differ:
        // returning plain this would have the caller use the wrong one.
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(m_text.get());
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(m_text.get());
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface *>(this);
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface *>(this);
        case QAccessible::ImageInterface:
            return static_cast<QAccessibleImageInterface *>(this);
        default:
            // A part that has no forwarding class here, such as a table, is the inner interface's
            // own, and overriding methods of the wrapper doesn't touch its answers.
            return inner;
        }
    }

protected:
    QAccessibleInterface &Inner() const { return *m_inner; }

private:
    // Held here again because the pointer in ForwardedActions is private to that base.
    QAccessibleInterface *m_inner;
    std::unique_ptr<ForwardedText> m_text;
};

} // namespace vcl::detail
