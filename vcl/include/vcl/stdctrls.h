#pragma once

// Labels, edits, memos, buttons and radio groups.

#include <vcl/controls.h>

namespace vcl {

// A line of text. Opaque by default: its Color fills the whole rectangle.
// With AutoSize on, the rectangle follows the text (a blank's size when empty).
class TLabel : public TGraphicControl
{
public:
    explicit TLabel(TComponent *owner);

    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);

    void Paint(detail::PaintContext &context) const override;
    void CaptionChanged() override;
    void FontChanged() override;

protected:
    void ResolveSize() const override;
    void SizeGiven() override { m_measureDue = false; }

private:
    void AdjustSize();
    void Measure();

    // Measuring costs a font engine and a layout: done when the size is first needed, or
    // at once on a window that is showing.
    mutable bool m_measureDue = false;
    bool m_autoSize = true;
    bool m_transparent = false;
    TAlignment m_alignment = taLeftJustify;
};

// A one-line text box. OnChange runs on every change of the text, whether typed,
// deleted, pasted or set by the program (also from inside OnChange itself).
// Every focus that does not come from a left click selects the whole text.
class TEdit : public TWinControl
{
public:
    explicit TEdit(TComponent *owner);
    ~TEdit() override;

    String Text() const;
    void SetText(const String &text);
    void SelectAll();
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    TNotifyEvent OnChange;

    void ColorChanged() override;
    void FontChanged() override;
};

class TMemo;

// The lines of a memo.
class TMemoLines : public TStrings
{
public:
    explicit TMemoLines(TMemo &memo)
        : m_memo(memo)
    {}
    int Count() const override;
    String Get(int index) const override;
    void Add(const String &line) override;
    void Clear() override;

private:
    TMemo &m_memo;
};

// A box of text lines: bordered or not, editable or read-only, wrapping words. Like an
// edit it takes at most 32 767 characters from the keyboard and from pastes: what goes
// beyond is dropped, so that typing stays immediate. Tab moves on to the next control.
class TMemo : public TWinControl
{
public:
    explicit TMemo(TComponent *owner);
    ~TMemo() override;

    TStrings &Lines() { return m_lines; }
    const TStrings &Lines() const { return m_lines; }
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wordWrap);

    void ColorChanged() override;
    void FontChanged() override;

private:
    TMemoLines m_lines;
    TAlignment m_alignment = taLeftJustify;
    TBorderStyle m_borderStyle = bsSingle;
    bool m_readOnly = false;
    bool m_wordWrap = true;
    bool m_formatted = false; // its lines, once the window was first shown
};

// A push button; clicked by the mouse, or by Space or Enter while focused.
class TButton : public TWinControl
{
public:
    explicit TButton(TComponent *owner);
    ~TButton() override;

    void CaptionChanged() override;
    void FontChanged() override;
    // Presses the button as a click would.
    void Click();
};

// A button that may carry a glyph; none of the programs gives it one.
class TBitBtn : public TButton
{
public:
    using TButton::TButton;
};

class TRadioGroup;

class TRadioItems : public TStrings
{
public:
    explicit TRadioItems(TRadioGroup &group)
        : m_group(group)
    {}
    int Count() const override;
    String Get(int index) const override;
    void Add(const String &line) override;
    void Clear() override;

private:
    TRadioGroup &m_group;
};

// A framed group of radio buttons in one column. ItemIndex is -1 while none is marked.
class TRadioGroup : public TWinControl
{
public:
    explicit TRadioGroup(TComponent *owner);
    ~TRadioGroup() override;

    TStrings &Items() { return m_items; }
    int ItemIndex() const;
    void SetItemIndex(int index);

    void CaptionChanged() override;
    void FontChanged() override;

private:
    friend class TRadioItems;
    TRadioItems m_items;
};

} // namespace vcl
