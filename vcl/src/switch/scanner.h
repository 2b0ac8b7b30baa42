#pragma once

// Switch access: a highlight walks the things of the window in use, moved by itself (one
// switch) or by Space (two switches), and a press chooses what it stands on. Choosing does
// what Space does on it with the keyboard; a control with places, a sentence painted in parts
// (its words, then a word's letters), a carried picture, a radio group and a typed box open the
// things within them, each with a way back.

#include "core/clock.h"
#include "switch/options.h"

#include <vcl/vcl.h>

#include <QObject>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <optional>

class QEvent;
class QWidget;

namespace vcl::detail {

class FormWindow;
class HighlightFrame;
class LetterBoard;

// One thing the highlight can stand on.
struct Target
{
    enum Kind {
        Control,     // a control of the window's chain
        RadioItem,   // an item of a radio group: choosing checks it
        Place,       // a place of the opened control: choosing clicks there
        LeavePlaces, // the opened control as a whole: choosing closes its places or words
        Word,        // a word of the opened sentence: choosing opens its letters
        Letter,      // a letter of the opened word: choosing clicks it
        LeaveWord,   // the opened word as a whole: choosing goes back to the words
        DropPlace,   // the carried picture held over a drop place: choosing lets it go there
        PutBack,     // the carried picture where it was picked up: choosing puts it back
        BoardRow,    // a row of the letter board: choosing opens it
        BoardKey,    // a key of the opened row
        LeaveRow,    // the opened row as a whole: choosing goes back to the rows
        Button       // a button of a message box
    };
    Kind kind = Control;
    TControl *control = nullptr;
    QWidget *widget = nullptr;
    int index = -1;
    bool operator==(const Target &) const = default;
};

class Scanner : public QObject
{
public:
    explicit Scanner(SwitchOptions options);
    ~Scanner() override;

    const SwitchOptions &Options() const { return m_options; }
    // The highlight on to the next thing of the window in use.
    void Next();
    // What the highlight stands on is chosen; with nothing highlighted, the first thing is.
    void Choose();
    // What the highlight stands on, and its rectangle in its window.
    std::optional<Target> Highlighted();
    QRect HighlightRect();
    HighlightFrame *Frame() const;
    LetterBoard *Board() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *Context();
    std::vector<Target> Targets(QWidget *context) const;
    std::optional<Target> Derived(QWidget *context) const;
    int CurrentIndex(const std::vector<Target> &targets, QWidget *context) const;
    void Go(const Target &target, QWidget *context);
    void Act(const Target &target, QWidget *context);
    QRect RectOf(const Target &target, QWidget *context) const;
    void Refresh();
    void CloseBoard();
    void BoardFollowsFocus(FormWindow &window);
    bool PressAccepted();
    void SendKey(QWidget *to, int key);
    void Tell(QWidget *context, const QString &news);

    SwitchOptions m_options;
    Ticker m_ticker;
    std::optional<Target> m_current; // set by the scanner; the focus is followed otherwise
    bool m_moving = false;           // the scanner itself moves the focus
    QPointer<QWidget> m_context;     // the window in use at the last look
    QPointer<QWidget> m_lastWindow;  // the last one the window system named
    QPointer<HighlightFrame> m_frame;
    QPointer<LetterBoard> m_board;
    int m_boardRow = -1;        // the opened row of the board
    TControl *m_open = nullptr; // the control whose places, or the sentence whose words, are open
    int m_openWord = -1;        // the start of the opened word of that sentence
    std::int64_t m_lastPress = 0;
    bool m_pressed = false;  // a press has been taken since the start
    QEvent *m_own = nullptr; // the key event the scanner sends
};

// The scanner while a switch mode is on, or nullptr.
Scanner *RunningScanner();

} // namespace vcl::detail
