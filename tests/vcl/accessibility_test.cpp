/*
 * Checks what a screen reader is told about a form, through Qt's accessibility interfaces: names,
 * roles, states, screen rectangles, press actions and text queries. Each test makes a
 * TApplication, creates one of two sample forms and, except in the last test, shows it through
 * kit::Kit; Frame and Child then find the interfaces to question. The form's handlers write into a
 * log and message boxes are gathered by the kit, so a press is judged by what it left there.
 * Presses may be carried out later than they are asked for, so their effects are awaited while
 * events run. Text queries that might loop for ever run on a second thread with a time limit.
 */
#include "core/access.h"
#include "vcltest.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

using namespace vcl;

namespace {

// A form with one control for each case the tests tell apart: painted labels with and without
// handlers, pictures, a hidden control, real edit and button widgets, and a component that shows
// nothing. The order of creation matters: Child and the list of expected children both go by it,
// so a new control belongs after the others and before Player, with its row added to that list.
class TShapes : public TForm
{
public:
    TShapes()
    {
        SetCaption("Фигуры");
        SetClientSize(400, 300);
        Title = Make<TLabel>(this, "Title");
        Title->SetBounds(10, 10, 120, 20);
        // The blank at the end counts: the tests expect ten characters here, a name that keeps the
        // blank, and a window description where it is the only gap before the next word.
        Title->SetCaption("Задание 1 ");
        Blank = Make<TLabel>(this, "Blank");
        Blank->SetBounds(10, 40, 40, 20);
        // Blanks only, which must come out as an empty name and not as three spaces.
        Blank->SetCaption("   ");
        Word = Make<TLabel>(this, "Word");
        Word->SetBounds(60, 40, 80, 20);
        Word->SetCaption("кот");
        // A label with OnClick can take the focus and be pressed, while Title, with no handler,
        // can do neither. The sender is recorded too, so a press that ran the handler on behalf of
        // another object would show in the log.
        Word->OnClick = [this](TObject *sender) {
            log.push_back("Word click " + std::string(sender == Word ? "from Word" : "from?"));
        };
        Syllable = Make<TLabel>(this, "Syllable");
        Syllable->SetBounds(150, 40, 40, 20);
        Syllable->SetCaption("ба");
        // Only OnMouseDown here, with no OnClick: a press still has to reach such a label, and as
        // the left button.
        Syllable->OnMouseDown = [this](TObject *, TMouseButton button, TShiftState, int, int) {
            log.push_back(button == mbLeft ? "Syllable left down" : "Syllable other down");
        };
        Glyph = Make<TSpeedButton>(this, "Glyph");
        Glyph->SetBounds(200, 10, 60, 60);
        // No caption is given, so the name can come only from the picture. The tests expect the
        // same description for this bitmap as for square.jpg.
        Glyph->Glyph().LoadFromResource("square4.bmp");
        Glyph->OnClick = [](TObject *) {
            ShowMessage("Нажата");
        };
        // Handlers for both the button going down and coming up mark something that is dragged.
        // They are empty because their presence alone decides that no press action is offered.
        Dragged = Make<TImage>(this, "Dragged");
        Dragged->SetBounds(280, 10, 50, 50);
        Dragged->Picture().LoadFromResource("square.jpg");
        Dragged->OnMouseDown = [](TObject *, TMouseButton, TShiftState, int, int) {
        };
        Dragged->OnMouseUp = [](TObject *, TMouseButton, TShiftState, int, int) {
        };
        Hidden = Make<TImage>(this, "Hidden");
        Hidden->SetBounds(280, 70, 50, 50);
        Hidden->Picture().LoadFromResource("square.jpg");
        // A hidden control keeps its place among the window's children and its name. It differs by
        // its invisible state, and by being left out where the window is read with its text.
        Hidden->SetVisible(false);
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 100, 100, 24);
        // Writes the text as it stands after the change, so the log shows how many changes ran and
        // what each one left.
        Edit1->OnChange = [this](TObject *) {
            log.push_back("Edit1 change " + Edit1->Text());
        };
        // A painted twin of the edit, lying where the edit lies.
        Under = Make<TLabel>(this, "Under");
        // With automatic sizing off, the empty label keeps the edit's 100 by 24, which lets the
        // tests compare the two rectangles for equality.
        Under->SetAutoSize(false);
        Under->SetBounds(10, 100, 100, 24);
        Button1 = Make<TButton>(this, "Button1");
        Button1->SetBounds(10, 140, 100, 30);
        Button1->SetCaption("Готово !");
        // A control that shows nothing, and so is no child of the window.
        Player = Make<TMediaPlayer>(this, "Player");
    }
    TLabel *Title, *Blank, *Word, *Syllable, *Under;
    TSpeedButton *Glyph;
    TImage *Dragged, *Hidden;
    TEdit *Edit1;
    TButton *Button1;
    TMediaPlayer *Player;
    // What the handlers did, oldest first. Tests compare the whole of it, its last entry or its
    // size, so a handler that runs twice is noticed as well as one that never runs.
    std::vector<std::string> log;
};

// A label, an edit and a memo whose texts a test sets.
class TTexts : public TForm
{
public:
    TTexts()
    {
        SetCaption("Тексты");
        SetClientSize(400, 300);
        Label1 = Make<TLabel>(this, "Label1");
        // The label stays 300 wide whatever its caption, so a short text leaves room on both sides
        // when it is centred in characterBoxes.
        Label1->SetAutoSize(false);
        Label1->SetBounds(10, 10, 300, 20);
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 40, 300, 24);
        Memo1 = Make<TMemo>(this, "Memo1");
        Memo1->SetBounds(10, 80, 300, 120);
    }
    // The same text in the label, the edit and the memo.
    void ShowInEach(const std::string &text)
    {
        Label1->SetCaption(text);
        Edit1->SetText(text);
        // Add appends, so without Clear each text of a loop would follow the ones before it in the
        // memo.
        Memo1->Lines().Clear();
        Memo1->Lines().Add(text);
    }
    TLabel *Label1;
    TEdit *Edit1;
    TMemo *Memo1;
};

// A text query that may never return is asked on a thread of its own, and fails by its own
// limit. The window's thread only waits meanwhile, so nothing reads the controls at once.
template<class Query>
bool AnswersInTime(Query query)
{
    // Ready means only that the query ended. An exception thrown by it is stored in the future and
    // also makes it ready; get is never called, so it is not thrown again here.
    std::packaged_task<void()> task(std::move(query));
    std::future<void> done = task.get_future();
    // Detached because joining would wait for ever on a query that never returns, and destroying a
    // joinable thread ends the program. A future taken from a packaged_task does not wait in its
    // destructor either, unlike one from std::async, so the function really returns at its limit.
    std::thread(std::move(task)).detach();
    return done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

using Boundary = QAccessible::TextBoundaryType;

// Every kind of boundary Qt defines, for the test that tries them all at each offset.
const std::vector<Boundary> kBoundaries{
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// One answer to a text query: the text and the offsets it was taken from, with end one past the
// last character. "кот" at the end of "кит и кот" is 6 to 9. An offset outside the text is
// answered by an empty text with -1 and -1.
struct Piece
{
    QString text;
    int start = 0;
    int end = 0;
    // Compares all three members, so the right text with wrong offsets is still a failure.
    bool operator==(const Piece &) const = default;
};

} // namespace

// Has to stand outside any namespace, which is why the unnamed one is closed above and opened
// again below. It lets Piece be a column of textPieces_data and be fetched by QFETCH.
Q_DECLARE_METATYPE(Piece)

namespace {

// Found by QCOMPARE through the namespace of Piece, so a failure prints both pieces instead of
// nothing useful. The array returned belongs to the caller.
char *toString(const Piece &piece)
{
    return QTest::toString(
        QStringLiteral("'%1' [%2, %3)").arg(piece.text).arg(piece.start).arg(piece.end));
}

// side: 0 before, 1 at, 2 after the offset.
Piece Ask(QAccessibleTextInterface *text, int side, int offset, Boundary boundary)
{
    Piece piece;
    // A value no right answer holds. A query that forgets to set its offsets leaves -7 behind and
    // fails the comparison, where 0 or -1 might have passed by chance.
    piece.start = piece.end = -7;
    if (side == 0)
        piece.text = text->textBeforeOffset(offset, boundary, &piece.start, &piece.end);
    else if (side == 1)
        piece.text = text->textAtOffset(offset, boundary, &piece.start, &piece.end);
    else
        piece.text = text->textAfterOffset(offset, boundary, &piece.start, &piece.end);
    return piece;
}

// The screen's own pixels of a logical rectangle on the test's screen, whose corner is 0,0.
QRect OnScreen(const QRect &logical, qreal ratio)
{
    // Both edges are scaled and rounded, not the corner and the size, so rectangles that touch
    // still touch after scaling. The 1 is taken off because QRect's second point lies inside it.
    // At a ratio of 1.5, 80 by 20 at (60, 40) runs from (90, 60) to (209, 89), which is 120 by 30.
    return QRect(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                 QPoint(qRound((logical.left() + logical.width()) * ratio) - 1,
                        qRound((logical.top() + logical.height()) * ratio) - 1));
}

QAccessibleInterface *Frame(TForm &form)
{
    // Asks for the interface of the widget behind the form. The controls are reached as its
    // children, painted ones included, though those are no widgets to be asked on their own.
    return QAccessible::queryAccessibleInterface(&WindowOf(form));
}

QAccessibleInterface *Child(TForm &form, const std::string &name)
{
    QAccessibleInterface *frame = Frame(form);
    // Uses the index among the form's components as the index among the frame's children, which
    // holds only while every component before the one wanted is a child too. In TShapes, Player
    // comes last at index 10 with ten children, so it gives null. A control made after Player
    // would be looked for one place too far. An unknown name gives null as well.
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (form.Components(i)->Name() == name)
            return i < frame->childCount() ? frame->child(i) : nullptr;
    return nullptr;
}

void Press(QAccessibleInterface *iface)
{
    // A failed check here leaves only this function: the test that called it goes on, already
    // marked as failed. The press must be the one action offered, and doAction may return before
    // its handler has run.
    QVERIFY(iface->actionInterface() != nullptr);
    QCOMPARE(iface->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    void frameListsControlsInCreationOrder()
    {
        // Each test has an application of its own, and the forms it creates go with it when the
        // test ends, so no control or log entry reaches the next test.
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        kit::Kit kit;
        kit.Show(*form);
        QAccessibleInterface *frame = Frame(*form);
        QVERIFY(frame != nullptr);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Фигуры"));
        // One row for each child in the order TShapes makes them. The hidden picture is listed,
        // the labels with blank or no caption have empty names, and Player has no row.
        const std::vector<std::pair<QAccessible::Role, QString>> want{
            {QAccessible::StaticText, "Задание 1 "},
            {QAccessible::StaticText, ""},
            {QAccessible::StaticText, "кот"},
            {QAccessible::StaticText, "ба"},
            {QAccessible::PushButton, "красный квадрат"},
            {QAccessible::Graphic, "красный квадрат"},
            {QAccessible::Graphic, "красный квадрат"},
            {QAccessible::EditableText, ""},
            {QAccessible::StaticText, ""},
            {QAccessible::PushButton, "Готово !"},
        };
        QCOMPARE(frame->childCount(), int(want.size()));
        for (int i = 0; i < frame->childCount(); ++i) {
            QAccessibleInterface *child = frame->child(i);
            QVERIFY(child != nullptr);
            QCOMPARE(child->role(), want[std::size_t(i)].first);
            QCOMPARE(child->text(QAccessible::Name), want[std::size_t(i)].second);
            // The links have to agree in both directions: from frame to child by index, and from
            // child back to its parent and index. A client walking the tree relies on either.
            QCOMPARE(child->parent(), frame);
            QCOMPARE(frame->indexOfChild(child), i);
        }
        // The same interface each time it is asked for.
        QCOMPARE(Child(*form, "Word"), Child(*form, "Word"));
    }

    void statesAndExtents()
    {
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        kit::Kit kit;
        kit.Show(*form);
        QAccessibleInterface *word = Child(*form, "Word");
        QVERIFY(!word->state().invisible);
        QVERIFY(!word->state().disabled);
        QVERIFY(word->state().focusable);
        // Title has no handler, so there is nothing to do on it and Tab should pass it by.
        QVERIFY(!Child(*form, "Title")->state().focusable);
        QVERIFY(!word->state().focused);
        // Tab is pressed until Word has the focus, so the test does not depend on how many
        // controls come before it. The limit of ten ends the loop if Word is never reached, and
        // the check after it then fails.
        for (int i = 0; i < 10 && kit::Kit::FocusedName(*form) != "Word"; ++i)
            kit.Press(kit::Key::Tab);
        QVERIFY(word->state().focused);
        QVERIFY(Child(*form, "Hidden")->state().invisible);
        // The interface taken at the start is asked again after the change: states are read from
        // the control at each call, not kept from when the interface was made.
        form->Word->SetEnabled(false);
        QVERIFY(word->state().disabled);
        QVERIFY(!word->state().focusable);
        form->Hidden->Show();
        QVERIFY(!Child(*form, "Hidden")->state().invisible);
        QVERIFY(Child(*form, "Edit1")->state().focusable);

        // In the screen's own pixels, where the window shows it, as a real widget at the same
        // place is, whatever the screen's pixel ratio.
        const qreal ratio = WindowOf(*form).devicePixelRatioF();
        QCOMPARE(Child(*form, "Under")->rect(), Child(*form, "Edit1")->rect());
        const QPoint corner = WindowOf(*form).mapToGlobal(QPoint(60, 40));
        // The size is read from the label and not repeated from SetBounds, as this label's
        // automatic sizing was not turned off. Only its corner, (60, 40), is taken as given.
        QCOMPARE(word->rect(),
                 OnScreen(QRect(corner, QSize(form->Word->Width(), form->Word->Height())), ratio));
        // geometry() leaves out the title bar and borders, so the window's rectangle is that of
        // its client area.
        QCOMPARE(Frame(*form)->rect(), OnScreen(WindowOf(*form).geometry(), ratio));
        const QPoint button = WindowOf(*form).mapToGlobal(QPoint(10, 140));
        QCOMPARE(Child(*form, "Button1")->rect(), OnScreen(QRect(button, QSize(100, 30)), ratio));
        // Five logical pixels into the label. The offset is scaled because rect() is already in
        // the screen's own pixels.
        const QPoint inWord = word->rect().topLeft() + QPoint(5, 5) * ratio;
        QCOMPARE(Frame(*form)->childAt(inWord.x(), inWord.y()), word);
        // The edit lies above the painted label under it.
        const QPoint edit = Child(*form, "Edit1")->rect().center();
        // Under was made after Edit1 and covers the same area, so a search by order of creation
        // alone could return the label. A real widget has to win over a painted control.
        QCOMPARE(Frame(*form)->childAt(edit.x(), edit.y()), Child(*form, "Edit1"));
        // The last pixel still inside the button, since QRect's bottom right corner belongs to it.
        // A hit test that is one pixel short fails here.
        const QPoint onButton = Child(*form, "Button1")->rect().bottomRight();
        QCOMPARE(Frame(*form)->childAt(onButton.x(), onButton.y()), Child(*form, "Button1"));
        // The application's own interface, as the desktop's accessibility tree starts from it.
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(qApp);
        QCOMPARE(root->childAt(onButton.x(), onButton.y()), Frame(*form));

        // A window not shown shows none of its controls.
        form->Hide();
        QVERIFY(word->state().invisible);
    }

    void pressRunsWhatAClickRuns()
    {
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        kit::Kit kit;
        kit.Show(*form);
        Press(Child(*form, "Word"));
        // Not from inside the client's call: a handler may open a modal box.
        QVERIFY(form->log.empty());
        // Waits while events run, since the press was only noted down by doAction. The check just
        // before it shows that the handler had not yet run when doAction returned.
        QTRY_COMPARE(form->log, std::vector<std::string>{"Word click from Word"});
        Press(Child(*form, "Syllable"));
        // back() is allowed while waiting because the log already holds the entry from Word; on an
        // empty log it would be undefined.
        QTRY_COMPARE(form->log.back(), std::string("Syllable left down"));
        Press(Child(*form, "Glyph"));
        QTRY_COMPARE(kit.messages.size(), std::size_t(1));
        QCOMPARE(kit.messages[0].text, std::string("Нажата"));
        // Nothing clicks a hidden control.
        form->Syllable->Hide();
        // The hidden label still offers its action, as Press requires, but carrying it out does
        // nothing. The log keeps its two entries, one from Word and one from Syllable.
        Press(Child(*form, "Syllable"));
        kit::Kit::Process();
        QCOMPARE(form->log.size(), std::size_t(2));
        // Dragging needs no action; a label nobody clicks offers none.
        QVERIFY(Child(*form, "Dragged")->actionInterface() == nullptr);
        QVERIFY(Child(*form, "Title")->actionInterface() == nullptr);
    }

    void pressIsRefusedBehindAModalBox()
    {
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        kit::Kit kit;
        kit.Show(*form);
        // Runs while the message box is open, which is when a user's mouse could not reach the
        // form. Events are processed before it returns, so a press put off until later would get
        // its chance to run behind the box.
        kit.whileMessageShown = [form](const kit::Message &) {
            Child(*form, "Word")
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            kit::Kit::Process();
        };
        Press(Child(*form, "Glyph"));
        QTRY_COMPARE(kit.messages.size(), std::size_t(1));
        // Once more after the box has closed: a press refused behind it must be dropped, not kept
        // and run afterwards.
        kit::Kit::Process();
        QVERIFY(form->log.empty());
    }

    void qtButtonRefusedBehindAModalBox()
    {
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        // Button1 is a widget of Qt's own, whose accessible press does not come from the painted
        // controls' code, so the refusal needs its own test. The handler opens the box that the
        // second press then meets.
        form->Button1->OnClick = [form](TObject *) {
            form->log.push_back("Button1 click");
            ShowMessage("Готово");
        };
        kit::Kit kit;
        kit.Show(*form);
        QAccessibleInterface *box = nullptr;
        // Starts false and is set only inside the callback, so the check at the end also proves
        // that the callback ran. The value is copied there because the box's interface is not to
        // be used once the box has gone.
        bool boxModal = false;
        kit.whileMessageShown = [&](const kit::Message &) {
            box = QAccessible::queryAccessibleInterface(QApplication::activeModalWidget());
            boxModal = box->state().modal;
            QCOMPARE(box->role(), QAccessible::AlertMessage);
            QCOMPARE(box->text(QAccessible::Value), QStringLiteral("Готово"));
            Child(*form, "Button1")
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            QTest::qWait(200); // Qt's button presses after a short animation
        };
        form->Button1->Click();
        QTRY_COMPARE(kit.messages.size(), std::size_t(1));
        kit::Kit::Process();
        QVERIFY(boxModal);
        // The one entry comes from Click() itself. A second would mean that the press behind the
        // box had gone through.
        QCOMPARE(form->log, std::vector<std::string>{"Button1 click"});
        QVERIFY(!Frame(*form)->state().modal);
    }

    void radioItemsNamedAndRefusedBehindAModalBox()
    {
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        // Made after Player, so the index Child works with would be one too high for it. The test
        // takes the frame's last child instead.
        auto *group = Make<TRadioGroup>(form, "Group");
        group->SetBounds(150, 100, 100, 100);
        group->SetCaption(" 1 ");
        for (const char *item : {"а)", "б)"})
            group->Items().Add(item);
        // The names given here replace what would be read from the caption " 1 " and the items
        // "а)" and "б)", which say little when heard alone. The items are added first, so that
        // there are buttons to name.
        NameAs(*group, "1. КОТ");
        NameItems(*group, {"а) один слог", "б) два слога"});
        kit::Kit kit;
        kit.Show(*form);
        // Named by the word it is for.
        QAccessibleInterface *frame = Frame(*form);
        QAccessibleInterface *groupIface = frame->child(frame->childCount() - 1);
        QCOMPARE(groupIface->text(QAccessible::Name), QStringLiteral("1. КОТ"));
        QCOMPARE(groupIface->childCount(), 2);
        QCOMPARE(groupIface->child(1)->text(QAccessible::Name), QStringLiteral("б) два слога"));
        // The group says its name as it takes the focus: no item is labelled by it as well.
        QCOMPARE(groupIface->child(0)->relations(QAccessible::Label).size(), 0);
        const auto press = [groupIface](int item) {
            // Takes whichever action the radio button offers first. The Press helper would not do,
            // as it insists on the press action alone.
            QAccessibleActionInterface *actions = groupIface->child(item)->actionInterface();
            actions->doAction(actions->actionNames().first());
            QTest::qWait(200); // Qt's button presses after a short animation
        };
        kit.whileMessageShown = [&](const kit::Message &) {
            press(1);
        };
        ShowMessage("Готово");
        // -1 means no item is chosen: the press on the second item behind the box changed nothing.
        // The same call with no box open then chooses item 0, which shows that the press itself
        // works.
        QCOMPARE(group->ItemIndex(), -1);
        press(0);
        QCOMPARE(group->ItemIndex(), 0);
    }

    void boxesNamedByWhatStandsBesideThem()
    {
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        kit::Kit kit;
        kit.Show(*form);
        // Without this the edit is named by its own text, as textAndEditableText checks, and
        // typing "ш" would change its name. The link is to the label and not to its caption of the
        // moment: "  кит " set later is read as "кит", without the blanks around it.
        NameBy(*form, {{"Edit1", "Word"}});
        QAccessibleInterface *edit = Child(*form, "Edit1");
        QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("кот"));
        // Typing leaves the name alone; the label's new caption does not.
        form->Edit1->SetFocus();
        kit.Type("ш");
        QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("кот"));
        form->Word->SetCaption("  кит ");
        QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("кит"));
        // A picture names a control by its description, and a text given names it outright.
        NameBy(*form->Under, *form->Dragged);
        QCOMPARE(Child(*form, "Under")->text(QAccessible::Name), QStringLiteral("красный квадрат"));
        NameAs(*form->Glyph, "квадрат");
        QCOMPARE(Child(*form, "Glyph")->text(QAccessible::Name), QStringLiteral("квадрат"));
        // A name that no control bears is refused with an exception, so a misspelt pair cannot
        // leave a box silently unnamed.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, NameBy(*form, {{"Edit9", "Word"}}));
    }

    void sentenceInPartsReadAsOne()
    {
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        // "ба" is the wrong letter of "кот ба": a part of its own, clicked to correct it.
        form->Syllable->SetLeft(form->Word->Left() + form->Word->Width());
        // With these two cleared, only Syllable's OnClick can write to the log. Word keeps no
        // handler of its own, yet the joined sentence must still offer a press.
        form->Word->OnClick = {};
        form->Syllable->OnMouseDown = {};
        form->Syllable->OnClick = [form](TObject *) {
            form->log.push_back("Syllable click");
        };
        ReadAsOne({form->Word, form->Syllable});
        kit::Kit kit;
        kit.Show(*form);
        QAccessibleInterface *frame = Frame(*form);
        // The second part may not be offered as a child of its own, or it would be read twice and
        // its separate label would give the wrong letters away. Word comes before it, so Child
        // finds Word by index in either case.
        for (int i = 0; i < frame->childCount(); ++i)
            QVERIFY(frame->child(i)->text(QAccessible::Name) != QStringLiteral("ба"));
        QAccessibleInterface *sentence = Child(*form, "Word");
        QCOMPARE(sentence->text(QAccessible::Name), QStringLiteral("котба"));
        QAccessibleTextInterface *text = sentence->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("котба"));
        // Each letter where it is painted, the wrong one in its own part.
        const QPoint syllable = OnScreen(QRect(WindowOf(*form).mapToGlobal(QPoint(
                                                   form->Syllable->Left(), form->Syllable->Top())),
                                               QSize(1, 1)),
                                         kit::Kit::Ratio(*form))
                                    .topLeft();
        // Letters 0 to 2 belong to Word, so 3 is the first one of Syllable and its box begins
        // where that label does. A point two pixels inside Syllable still finds the whole
        // sentence.
        QCOMPARE(text->characterRect(3).topLeft(), syllable);
        QCOMPARE(frame->childAt(syllable.x() + 2, syllable.y() + 2), sentence);
        // A press clicks the part at the caret: a right letter does nothing, so none stands out.
        text->setCursorPosition(1);
        Press(sentence);
        kit::Kit::Process();
        QVERIFY(form->log.empty());
        text->setCursorPosition(4);
        Press(sentence);
        QTRY_COMPARE(form->log, std::vector<std::string>{"Syllable click"});
    }

    void windowReadWithItsText()
    {
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        // Hidden stands between the two labels and is left out, even though its picture has a
        // description. The result has one blank between the parts, the one Title's caption ends
        // with.
        ReadWith(*form, {form->Title, form->Hidden, form->Word});
        kit::Kit kit;
        kit.Show(*form);
        // What is not shown is not read.
        QCOMPARE(Frame(*form)->text(QAccessible::Description), QStringLiteral("Задание 1 кот"));
        // The description is put together from the captions as they are when it is asked for, so a
        // new caption needs no second call of ReadWith.
        form->Word->SetCaption("3");
        QCOMPARE(Frame(*form)->text(QAccessible::Description), QStringLiteral("Задание 1 3"));
        // Only by its own controls, which go after it.
        auto *other = app.CreateForm<TTexts>();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ReadWith(*form, {other->Label1}));
    }

    // A sentence a memo begins and labels end is read whole where the memo is read, up to
    // the next control a key reaches, without what is hidden; its letters stay the memo's.
    void memoReadOnToItsSentencesEnd()
    {
        TApplication app;
        auto *form = app.CreateForm<TTexts>();
        form->Memo1->Lines().Add("Ты получил ");
        form->Label1->SetCaption("5");
        auto *word = Make<TLabel>(form, "Word");
        word->SetBounds(10, 210, 100, 20);
        word->SetCaption("баллов");
        // The order given is the order of reading. Edit1 can be reached by a key, so the memo's
        // sentence stops before it and "баллов" is not added, though it was given as well.
        ReadWith(*form, {form->Memo1, form->Label1, form->Edit1, word});
        kit::Kit kit;
        kit.Show(*form);
        QAccessibleTextInterface *memo = Child(*form, "Memo1")->textInterface();
        int start = 0;
        int end = 0;
        const auto line = [&] {
            // simplified() turns line ends and runs of blanks into single blanks, so the test is
            // about the words and not about how the memo and the labels are joined.
            return memo->textAtOffset(0, QAccessible::LineBoundary, &start, &end).simplified();
        };
        QCOMPARE(line(), QStringLiteral("Ты получил 5"));
        QCOMPARE(memo->text(0, memo->characterCount()).simplified(),
                 QStringLiteral("Ты получил 5"));
        // The last character was added from outside the memo, which has no place of its own to
        // show it, so its box is empty. The first is the memo's own and has one.
        QVERIFY(memo->characterRect(memo->characterCount() - 1).isNull());
        QVERIFY(!memo->characterRect(0).isNull());
        form->Label1->Hide();
        QCOMPARE(line(), QStringLiteral("Ты получил"));
    }

    void textAndEditableText()
    {
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        kit::Kit kit;
        kit.Show(*form);
        QAccessibleTextInterface *title = Child(*form, "Title")->textInterface();
        QVERIFY(title != nullptr);
        // Counts the blank at the end. The end offset of text() is not included, so 0 to 7 gives
        // the seven letters of "Задание".
        QCOMPARE(title->characterCount(), 10);
        QCOMPARE(title->text(0, 7), QStringLiteral("Задание"));
        QVERIFY(Child(*form, "Glyph")->textInterface() == nullptr);

        QAccessibleInterface *edit = Child(*form, "Edit1");
        QVERIFY(edit->editableTextInterface() != nullptr);
        form->Edit1->SetFocus();
        kit.Type("к");
        // Both letters go in by one insertion, so OnChange runs once for them: the log goes from
        // "к" straight to "кот".
        edit->editableTextInterface()->insertText(1, QStringLiteral("от"));
        // As typing would: the text changes and OnChange runs.
        QCOMPARE(form->Edit1->Text(), std::string("кот"));
        QCOMPARE(form->log, (std::vector<std::string>{"Edit1 change к", "Edit1 change кот"}));
        // Named by its text, which follows every change.
        QTRY_COMPARE(edit->text(QAccessible::Name), QStringLiteral("кот"));
    }

    // Every text query answers at once, from the text as it is: a painted label, and the
    // edits whose own interfaces Qt makes.
    void textPieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<Piece>("want");
        // The boundary goes into its column as an int and is turned back in the test, so only
        // Piece needs declaring as a type that test data can hold.
        const auto row = [](const char *name, const QString &text, int side, int offset,
                            Boundary boundary, const Piece &want) {
            QTest::newRow(name) << text << side << offset << int(boundary) << want;
        };
        const Boundary chr = QAccessible::CharBoundary;
        const Boundary word = QAccessible::WordBoundary;
        const Boundary sentence = QAccessible::SentenceBoundary;
        const Boundary line = QAccessible::LineBoundary;
        const QString title = QStringLiteral("Cловесный конструктор"); // a Latin C first
        const QString task = QStringLiteral("Задание 1 ");
        // An empty text has one valid offset, 0, answered by an empty piece there. Offsets below 0
        // or past the length give -1 and -1, for an empty text and any other.
        row("empty: at 0", "", 1, 0, word, {"", 0, 0});
        row("empty: at -1", "", 1, -1, word, {"", -1, -1});
        row("empty: past the end", "", 1, 1, chr, {"", -1, -1});
        row("empty: before 0", "", 0, 0, line, {"", 0, 0});
        row("letter: char at 0", "к", 1, 0, chr, {"к", 0, 1});
        // At the end of the text the boundaries differ: there is no character there, so the piece
        // is empty at 1, but a word, sentence or line gives the last one, as a caret standing
        // after it belongs to it.
        row("letter: char at the end", "к", 1, 1, chr, {"", 1, 1});
        row("letter: word at the end", "к", 1, 1, word, {"к", 0, 1});
        row("letter: char before the end", "к", 0, 1, chr, {"к", 0, 1});
        row("letter: char after 0", "к", 2, 0, chr, {"", 1, 1});
        row("letter: at -1", "к", 1, -1, chr, {"", -1, -1});
        row("letter: past the end", "к", 1, 2, word, {"", -1, -1});
        // A word takes the blanks after it: nine letters and a blank make 0 to 10, and the next
        // eleven letters end at 21. Before 21 comes "Cловесный " and not "конструктор", because
        // the latter is the word at that offset.
        row("title: word at 0", title, 1, 0, word, {"Cловесный ", 0, 10});
        row("title: word at the end", title, 1, 21, word, {"конструктор", 10, 21});
        row("title: word before the end", title, 0, 21, word, {"Cловесный ", 0, 10});
        row("title: word after 3", title, 2, 3, word, {"конструктор", 10, 21});
        row("title: word after the end", title, 2, 21, word, {"", 21, 21});
        row("title: char at 0", title, 1, 0, chr, {"C", 0, 1});
        row("title: line at the end", title, 1, 21, line, {title, 0, 21});
        // "1 " runs from 8 to 10, so offset 9, on its blank, and 10, at the end, both give it. The
        // blank at 7 belongs to "Задание " in the same way.
        row("blank: word at the end", task, 1, 10, word, {"1 ", 8, 10});
        row("blank: word in the blank", task, 1, 9, word, {"1 ", 8, 10});
        row("blank: word in the gap", task, 1, 7, word, {"Задание ", 0, 8});
        row("blank: char at the blank", task, 1, 9, chr, {" ", 9, 10});
        row("blank: char before the end", task, 0, 10, chr, {" ", 9, 10});
        row("blank: char after the end", task, 2, 10, chr, {"", 10, 10});
        row("blank: sentence at the end", task, 1, 10, sentence, {task, 0, 10});
        row("blank: whole", task, 1, 4, QAccessible::NoBoundary, {task, 0, 10});
        // Blanks at the start have no word before them to belong to, so they form a piece of their
        // own.
        row("leading blanks", "  кот", 1, 1, word, {"  ", 0, 2});
        const QString two = QStringLiteral("Мама мыла раму. Рама!");
        // A sentence also takes the blank after its full stop, which puts the start of the second
        // at 16. A word keeps its punctuation as well: "раму. " is 10 to 16.
        row("sentence: first", two, 1, 5, sentence, {"Мама мыла раму. ", 0, 16});
        row("sentence: at the end", two, 1, 21, sentence, {"Рама!", 16, 21});
        row("sentence: after the first", two, 2, 0, sentence, {"Рама!", 16, 21});
        row("sentence: before the second", two, 0, 18, sentence, {"Мама мыла раму. ", 0, 16});
        row("sentence: word with its sign", two, 1, 12, word, {"раму. ", 10, 16});
        // The letter and its combining mark are two units of the string but one character to the
        // reader, so the piece is 0 to 2 and the next character begins at 2, not at 1.
        row("a mark stays with its letter", QStringLiteral("и\u0306к"), 1, 0, chr,
            {QStringLiteral("и\u0306"), 0, 2});
        row("after a letter and its mark", QStringLiteral("и\u0306к"), 2, 0, chr, {"к", 2, 3});
    }

    void textPieces()
    {
        QFETCH(QString, text);
        QFETCH(int, side);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(Piece, want);
        TApplication app;
        auto *form = app.CreateForm<TTexts>();
        kit::Kit kit;
        kit.Show(*form);
        // Set after the form is shown, so the answers must come from the text of this moment and
        // not from what was there when the window appeared.
        form->Label1->SetCaption(text.toStdString());
        form->Edit1->SetText(text.toStdString());
        for (const char *name : {"Label1", "Edit1"}) {
            QAccessibleTextInterface *iface = Child(*form, name)->textInterface();
            QVERIFY(iface != nullptr);
            Piece got;
            // got is written on the other thread and read only after the check has found the query
            // finished. A query that hangs ends the row here with the control's name.
            QVERIFY2(AnswersInTime([&] { got = Ask(iface, side, offset, Boundary(boundary)); }),
                     name);
            QCOMPARE(got, want);
        }
    }

    // Every offset from before the text to past it, every boundary, each side: an answer,
    // within the text, about the text as it is now.
    void textQueriesAnswerEverywhere()
    {
        TApplication app;
        auto *form = app.CreateForm<TTexts>();
        kit::Kit kit;
        kit.Show(*form);
        const std::vector<std::string> texts{
            "", "к", "Задание 1 ", "кот и пёс. Ура! ", "строка\nвторая\n", "  a b  "};
        for (const std::string &text : texts) {
            form->ShowInEach(text);
            for (const char *name : {"Label1", "Edit1", "Memo1"}) {
                QAccessibleTextInterface *iface = Child(*form, name)->textInterface();
                QVERIFY(iface != nullptr);
                // Asked of the interface and not taken from the string, as a control may count its
                // text differently from what it was given, line ends above all.
                const int length = iface->characterCount();
                QString wrong;
                const bool answered = AnswersInTime([&] {
                    // One offset below the text to one past it. For "к" that is -1, 0, 1 and 2:
                    // four offsets, six boundaries and three sides make 72 queries.
                    for (int offset = -1; offset <= length + 1; ++offset)
                        for (Boundary boundary : kBoundaries)
                            for (int side = 0; side < 3; ++side) {
                                const Piece got = Ask(iface, side, offset, boundary);
                                // Outside the text only the empty piece with -1 and -1 will do.
                                // Inside, the range must be in order and within the length, and
                                // the text returned must be what text() gives for that same range.
                                const bool inside =
                                    offset < 0 || offset > length
                                        ? got == Piece{"", -1, -1}
                                        : 0 <= got.start && got.start <= got.end &&
                                              got.end <= length &&
                                              got.text == iface->text(got.start, got.end);
                                // Only the first wrong answer is kept, for the message. It is
                                // reported after the thread has finished, as a failed QVERIFY in
                                // here would leave the lambda and not the test.
                                if (!inside && wrong.isEmpty())
                                    wrong = QStringLiteral("%1 side %2 offset %3 boundary %4: %5")
                                                .arg(name)
                                                .arg(side)
                                                .arg(offset)
                                                .arg(int(boundary))
                                                .arg(toString(got));
                            }
                    // Selections and character boxes at and past both ends.
                    for (int offset : {-1, 0, length, length + 1, 1 << 30}) {
                        // The results are not looked at: these calls need only return. 1 << 30 is
                        // far past the end, yet still leaves room to add to it without overflowing
                        // an int.
                        iface->characterRect(offset);
                        int start = 0;
                        int end = 0;
                        iface->attributes(offset, &start, &end);
                        iface->selection(offset, &start, &end);
                    }
                    iface->text(-5, 1 << 30);
                    // Both ends are out of range and in reverse order.
                    iface->text(1 << 30, -5);
                });
                // Has to come before wrong is read: only when the query has finished is the other
                // thread done writing to it.
                QVERIFY2(answered, qPrintable(QStringLiteral("%1 on '%2' never answered")
                                                  .arg(name, QString::fromStdString(text))));
                QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            }
        }
        // Just changed: the answer is about the new text.
        QAccessibleTextInterface *label = Child(*form, "Label1")->textInterface();
        QAccessibleTextInterface *edit = Child(*form, "Edit1")->textInterface();
        form->Label1->SetCaption("кот");
        form->Edit1->SetText("кот");
        int start = 0;
        int end = 0;
        // Asked on the short text first, so that anything kept from it would be out of date for
        // the next question. No events run between the new caption and the query.
        QCOMPARE(label->textAtOffset(3, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("кот"));
        form->Label1->SetCaption("кит и кот");
        form->Edit1->SetText("кит и кот");
        // Offset 9 is the end of "кит и кот", but lies past the end of the earlier "кот". An
        // answer from the old text would be empty, while the right one is the word from 6 to 9.
        QCOMPARE(label->textAtOffset(9, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("кот"));
        QCOMPARE(start, 6);
        QCOMPARE(edit->textAtOffset(9, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("кот"));
        QCOMPARE(edit->characterCount(), 9);
    }

    // A screen reader reads a text by its runs of attributes, joined, and a typed answer by
    // its selection: both to the last letter, on a painted label, an edit and a memo.
    void textReadWholeToItsEnd()
    {
        TApplication app;
        auto *form = app.CreateForm<TTexts>();
        kit::Kit kit;
        kit.Show(*form);
        for (const char *text : {"дерево", "к", "Рама!", "ёж и\u0306"}) {
            form->ShowInEach(text);
            for (const char *name : {"Label1", "Edit1", "Memo1"}) {
                QAccessibleTextInterface *iface = Child(*form, name)->textInterface();
                const int length = iface->characterCount();
                // As Orca walks the runs: each from where the last ended, at least a character on.
                int first = -1;
                // The end of the last run walked. A run reported one character short would cut the
                // last letter from the text read back below.
                int last = 0;
                for (int offset = 0; offset < length;) {
                    int start = 0;
                    int end = 0;
                    iface->attributes(offset, &start, &end);
                    if (first < 0)
                        first = std::max(start, offset);
                    last = end;
                    // The step of at least one character keeps the loop moving when a run comes
                    // back empty or ends before the offset.
                    offset = std::max(end, offset + 1);
                }
                // trimmed() allows for a line end that a control may count after its text.
                QCOMPARE(iface->text(first, last).trimmed(), QString::fromStdString(text));
            }
            // The answer typed, then the box left and come back to by Tab: all of it selected.
            form->Edit1->SetFocus();
            kit.Press(kit::Key::Tab);
            kit.Press(kit::Key::BackTab);
            QAccessibleTextInterface *edit = Child(*form, "Edit1")->textInterface();
            int start = 0;
            int end = 0;
            edit->selection(0, &start, &end);
            QCOMPARE(edit->text(start, end), QString::fromStdString(text));
        }
    }

    // A character's box in the screen's pixels, and the point in it finds that character.
    void characterBoxes()
    {
        TApplication app;
        auto *form = app.CreateForm<TTexts>();
        kit::Kit kit;
        kit.Show(*form);
        form->Label1->SetCaption("кот и пёс");
        form->Edit1->SetText("кот и пёс");
        for (const char *name : {"Label1", "Edit1"}) {
            QAccessibleInterface *control = Child(*form, name);
            QAccessibleTextInterface *text = control->textInterface();
            for (int i = 0; i < text->characterCount(); ++i) {
                const QRect box = text->characterRect(i);
                QVERIFY2(control->rect().contains(box), name);
                // There and back: the middle of each letter's box must find the same letter, so
                // the boxes and the hit test have to agree on one layout.
                QCOMPARE(text->offsetAtPoint(box.center()), i);
            }
            QVERIFY(text->characterRect(1).left() > text->characterRect(0).left());
        }
        // The label's first letter begins where the label does, in whole screen pixels.
        QAccessibleInterface *label = Child(*form, "Label1");
        QCOMPARE(label->textInterface()->characterRect(0).topLeft(), label->rect().topLeft());
        // Centred, the text keeps as much room on its left as on its right.
        form->Label1->SetAlignment(taCenter);
        QAccessibleTextInterface *text = label->textInterface();
        // The free room on each side of the nine letters, measured from the box of character 0 on
        // the left and of 8 on the right. More than 10 shows that the text has moved from the
        // edge, and a difference of up to 2 allows for rounding to whole pixels.
        const int left = text->characterRect(0).left() - label->rect().left();
        const int right = label->rect().right() - text->characterRect(8).right();
        QVERIFY2(left > 10 && std::abs(left - right) <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
        QCOMPARE(text->offsetAtPoint(text->characterRect(4).center()), 4);
        // The corner is inside the label but now in the empty room before the text, so no
        // character is found there.
        QCOMPARE(text->offsetAtPoint(label->rect().topLeft()), -1);
    }

    void interfaceGoesWithItsControl()
    {
        // Kept outside the block because the pointer may not be used after the control has gone.
        // The id is a plain number and can still be looked up.
        QAccessible::Id id = 0;
        {
            // The form is never shown, yet its controls already have interfaces. Leaving the block
            // destroys the application and the form with it, after which the id must find nothing,
            // or a client could still reach a control that no longer exists.
            TApplication app;
            auto *form = app.CreateForm<TShapes>();
            QAccessibleInterface *word = Child(*form, "Word");
            id = QAccessible::uniqueId(word);
            QCOMPARE(QAccessible::accessibleInterface(id), word);
        }
        QVERIFY(QAccessible::accessibleInterface(id) == nullptr);
    }
};

// Supplies main, with the one Qt application object that all the tests run under. The class with
// Q_OBJECT is defined in a source file, so its moc output has to be included after it.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
