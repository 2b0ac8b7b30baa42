#include "vcltest.h"

#include "heard.h"

#include "switch/board.h"
#include "switch/highlight.h"
#include "switch/options.h"
#include "switch/scanner.h"

#include <vcl/dialogs.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

using namespace vcl;
using vcl::detail::RunningScanner;
using vcl::detail::Target;

namespace {

using Log = std::vector<std::string>;

// One control of each kind a child chooses: a word, a word that asks in a message box, a
// picture carried to two drop places, a picture with places, a radio group, a box and a
// button.
class TSwitch : public TForm
{
public:
    TSwitch()
    {
        SetCaption("Переключатель");
        SetClientSize(600, 420);
        SetColor(clWhite);
        Word = Make<TLabel>(this, "Word");
        Word->SetBounds(10, 10, 60, 20);
        Word->SetCaption("кот");
        Word->OnClick = [this](TObject *) {
            log.push_back("Word click");
        };
        auto *ask = Make<TLabel>(this, "Ask");
        ask->SetBounds(100, 10, 60, 20);
        ask->SetCaption("спроси");
        ask->OnClick = [](TObject *) {
            ShowMessage("Вопрос");
        };
        Picture = Make<TImage>(this, "Picture");
        Picture->SetBounds(10, 60, 40, 40);
        vcltest::DraggedByTheMouse(*Picture, [this] {
            log.push_back("dropped " + std::to_string(Picture->Left()) + "," +
                          std::to_string(Picture->Top()));
        });
        SetKeyDropPlaces({{60, 380, "1"}, {160, 380, "2"}});
        Glade = Make<TImage>(this, "Glade");
        Glade->SetBounds(300, 60, 90, 90);
        Glade->OnClick = [this](TObject *) {
            log.push_back("glade " + std::to_string(Mouse->CursorPos().x) + "," +
                          std::to_string(Mouse->CursorPos().y));
        };
        Glade->SetKeyPlaces({{20, 20, "слева"}, {70, 70, "справа"}});
        Choice = Make<TRadioGroup>(this, "Choice");
        Choice->SetBounds(420, 60, 150, 80);
        Choice->Items().Add("да");
        Choice->Items().Add("нет");
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 200, 120, 32);
        Edit1->OnChange = [this](TObject *) {
            log.push_back("change " + Edit1->Text());
        };
        Text = Make<TMemo>(this, "Text");
        Text->SetBounds(200, 200, 150, 60);
        Text->Lines().Add("Жил-был");
        Ok = Make<TButton>(this, "Ok");
        Ok->SetBounds(420, 200, 100, 30);
        Ok->SetCaption("ОК");
        Ok->OnClick = [this](TObject *) {
            log.push_back("Ok click");
        };
    }
    TLabel *Word;
    TImage *Picture, *Glade;
    TRadioGroup *Choice;
    TEdit *Edit1;
    TMemo *Text;
    TButton *Ok;
    Log log;
};

// Two boxes, each sending the focus on once it holds a letter, as a spelling task does.
class TBoxes : public TForm
{
public:
    TBoxes()
    {
        SetClientSize(400, 300);
        First = Make<TEdit>(this, "First");
        First->SetBounds(10, 20, 40, 32);
        Second = Make<TEdit>(this, "Second");
        Second->SetBounds(300, 250, 40, 32);
        Done = Make<TButton>(this, "Done");
        Done->SetBounds(300, 10, 80, 30);
        First->OnChange = [this](TObject *) {
            Second->SetFocus();
        };
        Second->OnChange = [this](TObject *) {
            Done->SetFocus();
        };
    }
    TEdit *First, *Second;
    TButton *Done;
};

// A sentence painted in three parts, its wrong letter alone clicked, and a button after it.
class TSentence : public TForm
{
public:
    TSentence()
    {
        SetClientSize(400, 200);
        SetColor(clWhite);
        auto *head = Make<TLabel>(this, "Head");
        head->SetBounds(10, 10, 0, 0);
        head->SetCaption("Ко");
        auto *letter = Make<TLabel>(this, "Letter");
        letter->SetBounds(head->Left() + head->Width(), 10, 0, 0);
        letter->SetCaption("д");
        letter->OnClick = [this](TObject *) {
            log.push_back("letter click");
        };
        auto *end = Make<TLabel>(this, "End");
        end->SetBounds(letter->Left() + letter->Width(), 10, 0, 0);
        end->SetCaption(" спит.");
        ReadAsOne({head, letter, end});
        // A word built so far: Tab stops at it to read it.
        auto *built = Make<TLabel>(this, "Built");
        built->SetBounds(10, 50, 0, 0);
        built->SetCaption("КО");
        built->SetTabStop(true);
        auto *done = Make<TButton>(this, "Done");
        done->SetBounds(10, 100, 80, 30);
    }
    Log log;
};

// A switch mode for as long as it lives.
struct Switched
{
    explicit Switched(detail::SwitchMode mode, int intervalMs = 1500)
    {
        detail::ChosenSwitchOptions() = {mode, intervalMs};
        detail::StartSwitching();
    }
    ~Switched()
    {
        detail::StopSwitching();
        detail::ChosenSwitchOptions() = {};
    }
    Switched(const Switched &) = delete;
    Switched &operator=(const Switched &) = delete;
};

struct Shown
{
    explicit Shown(detail::SwitchMode mode, int intervalMs = 1500)
        : switched(mode, intervalMs)
    {
        // A message box is answered a while after it is up, as a child would.
        kit.whileMessageShown = [this](const kit::Message &) {
            kit.Advance(1000);
        };
        kit.Show(*form);
    }
    TApplication app;
    TSwitch *form = app.CreateForm<TSwitch>();
    kit::Kit kit;
    Switched switched;

    // What the highlight stands on, as a test names it.
    static std::string Lit()
    {
        const std::optional<Target> target = RunningScanner()->Highlighted();
        if (!target)
            return "-";
        const std::string index = std::to_string(target->index);
        switch (target->kind) {
        case Target::Control:
            return target->control->Name();
        case Target::RadioItem:
            return target->control->Name() + " " + index;
        case Target::Place:
            return "place " + index;
        case Target::LeavePlaces:
            return "leave " + target->control->Name();
        case Target::Word:
            return "word " + index;
        case Target::Letter:
            return "letter " + index;
        case Target::LeaveWord:
            return "leave word " + index;
        case Target::DropPlace:
            return "drop " + index;
        case Target::PutBack:
            return "put back";
        case Target::BoardRow:
            return "row " + index;
        case Target::BoardKey:
            return "key " + std::to_string(target->index / 100) + "." +
                   std::to_string(target->index % 100);
        case Target::LeaveRow:
            return "leave row " + index;
        case Target::Button:
            return "button " +
                   detail::FromQ(static_cast<QAbstractButton *>(target->widget)->text());
        }
        return "?";
    }
    // The switch modes' presses, each a while after the one before.
    void Press(kit::Key key)
    {
        kit.Press(key);
        kit.Advance(400);
    }
    // Steps until the highlight stands on `name`; false when a round finds it nowhere.
    bool StepTo(const std::string &name)
    {
        for (int i = 0; i < 40 && Lit() != name; ++i)
            Press(kit::Key::Space);
        return Lit() == name;
    }
};

} // namespace

class SwitchTest : public QObject
{
    Q_OBJECT
private slots:
    // The interval takes 0.5 to 10 seconds, with a point or a comma; anything else is refused.
    void scanInterval_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("ms"); // -1: refused
        QTest::newRow("shortest") << "--scan-interval=0.5" << 500;
        QTest::newRow("longest") << "--scan-interval=10" << 10000;
        QTest::newRow("comma") << "--scan-interval=2,5" << 2500;
        QTest::newRow("too short") << "--scan-interval=0.49" << -1;
        QTest::newRow("too long") << "--scan-interval=10.1" << -1;
        QTest::newRow("no number") << "--scan-interval=fast" << -1;
        QTest::newRow("empty") << "--scan-interval=" << -1;
    }
    void scanInterval()
    {
        QFETCH(QString, argument);
        QFETCH(int, ms);
        detail::SwitchOptions options;
        std::string error;
        QVERIFY(detail::ReadSwitchOption(argument.toUtf8().constData(), options, error));
        QCOMPARE(error.empty(), ms >= 0);
        QCOMPARE(options.intervalMs, ms >= 0 ? ms : 1500);
        QVERIFY(!detail::ReadSwitchOption("--scanner", options, error));
    }

    // With no mode nothing scans: no filter, no ticks, Space does what it always did.
    void nothingRunsWithoutAMode()
    {
        TApplication app;
        auto *form = app.CreateForm<TSwitch>();
        kit::Kit kit;
        kit.Show(*form);
        QVERIFY(RunningScanner() == nullptr);
        const std::string focused = kit::Kit::FocusedName(*form);
        kit.Advance(20000);
        QCOMPARE(kit::Kit::FocusedName(*form), focused);
        QVERIFY(WindowOf(*form).findChild<QWidget *>("vclHighlight") == nullptr);
    }

    // One switch: the highlight stays an interval on each thing of the chain, every radio item
    // among them, and goes round.
    void scanMovesByItself_data()
    {
        QTest::addColumn<int>("interval");
        QTest::newRow("default") << 1500;
        QTest::newRow("shortest") << 500;
        QTest::newRow("longest") << 10000;
    }
    void scanMovesByItself()
    {
        QFETCH(int, interval);
        Shown t(detail::SwitchMode::Scan, interval);
        Log walk{Shown::Lit()};
        for (int i = 0; i < 9; ++i) {
            t.kit.Advance(unsigned(interval - 1));
            QCOMPARE(Shown::Lit(), walk.back()); // not a moment early
            t.kit.Advance(1);
            walk.push_back(Shown::Lit());
        }
        // The windowed controls first in their tab order, as the keyboard's focus starts.
        QCOMPARE(walk, (Log{"Choice 0", "Choice 1", "Edit1", "Text", "Ok", "Word", "Ask", "Picture",
                            "Glade", "Choice 0"}));
        QCOMPARE(kit::Kit::FocusedName(*t.form), std::string("Choice"));
    }

    // Space, Enter and each mouse button choose what is highlighted, wherever the pointer is.
    void anyPressChooses_data()
    {
        QTest::addColumn<int>("press"); // a kit::Key, or -1 - a mouse button
        QTest::newRow("Space") << int(kit::Key::Space);
        QTest::newRow("Enter") << int(kit::Key::Enter);
        QTest::newRow("left button") << -1 - int(mbLeft);
        QTest::newRow("right button") << -1 - int(mbRight);
        QTest::newRow("middle button") << -1 - int(mbMiddle);
    }
    void anyPressChooses()
    {
        QFETCH(int, press);
        Shown t(detail::SwitchMode::Scan);
        while (Shown::Lit() != "Word")
            t.kit.Advance(1500);
        if (press >= 0)
            t.kit.Press(kit::Key(press));
        else
            t.kit.ClickAt(*t.form, 590, 410, TMouseButton(-1 - press)); // on bare window
        QCOMPARE(t.form->log, (Log{"Word click"}));
        // The highlight stays on what was chosen a whole interval, then goes on.
        t.kit.Advance(1499);
        QCOMPARE(Shown::Lit(), std::string("Word"));
        t.kit.Advance(1);
        QCOMPARE(Shown::Lit(), std::string("Ask"));
    }

    // A press within 0.3 s of the one taken before is a tremor's and is dropped.
    void pressesTooCloseAreOne_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("clicks");
        QTest::newRow("at once") << 0 << 1;
        QTest::newRow("0.299 s") << 299 << 1;
        QTest::newRow("0.3 s") << 300 << 2;
    }
    void pressesTooCloseAreOne()
    {
        QFETCH(int, gap);
        QFETCH(int, clicks);
        Shown t(detail::SwitchMode::Step);
        QVERIFY(t.StepTo("Word"));
        t.kit.Press(kit::Key::Enter);
        t.kit.Advance(unsigned(gap));
        t.kit.Press(kit::Key::Enter);
        QCOMPARE(int(t.form->log.size()), clicks);
    }

    // Two switches: Space moves on, Enter chooses, and time moves nothing.
    void stepMovesOnSpace()
    {
        Shown t(detail::SwitchMode::Step);
        const std::string first = Shown::Lit();
        t.kit.Advance(20000);
        QCOMPARE(Shown::Lit(), first);
        t.Press(kit::Key::Space);
        QVERIFY(Shown::Lit() != first);
        QVERIFY(t.form->log.empty());
        // A text chosen is only read: nothing is typed into it.
        QVERIFY(t.StepTo("Text"));
        t.Press(kit::Key::Enter);
        QCOMPARE(kit::Kit::ShownText(*t.form, "Text"), std::string("Жил-был"));
        QVERIFY(t.StepTo("Ok"));
        t.Press(kit::Key::Enter);
        QCOMPARE(t.form->log, (Log{"Ok click"}));
        // A click of the mouse is a click as ever.
        t.kit.Click(*t.form, "Word");
        QCOMPARE(t.form->log, (Log{"Ok click", "Word click"}));
    }

    // A sentence painted in parts is one thing to choose: it opens its words, a word its
    // letters, and a letter chosen is clicked; the wrong letter is a letter like the others.
    void sentencesOpenByWordThenByLetter()
    {
        TApplication app;
        auto *form = app.CreateForm<TSentence>();
        kit::Kit kit;
        kit::Heard heard;
        Switched switched(detail::SwitchMode::Step);
        kit.Show(*form);
        const auto press = [&kit](kit::Key key) {
            kit.Press(key);
            kit.Advance(400);
        };
        press(kit::Key::Space);
        QCOMPARE(Shown::Lit(), std::string("Head"));
        press(kit::Key::Enter);
        QCOMPARE(Shown::Lit(), std::string("word 0"));
        press(kit::Key::Space);
        QCOMPARE(Shown::Lit(), std::string("word 4"));
        press(kit::Key::Space);
        QCOMPARE(Shown::Lit(), std::string("leave Head"));
        press(kit::Key::Space);
        press(kit::Key::Enter);
        QCOMPARE(Shown::Lit(), std::string("letter 0"));
        const QRect first = RunningScanner()->HighlightRect();
        press(kit::Key::Space);
        press(kit::Key::Space);
        QCOMPARE(Shown::Lit(), std::string("letter 2"));
        const QRect wrong = RunningScanner()->HighlightRect();
        QCOMPARE(wrong.size(), first.size());
        QVERIFY(form->log.empty());
        press(kit::Key::Enter);
        QCOMPARE(form->log, (Log{"letter click"}));
        QCOMPARE(Shown::Lit(), std::string("letter 2"));
        press(kit::Key::Space);
        QCOMPARE(Shown::Lit(), std::string("leave word 0"));
        press(kit::Key::Enter);
        QCOMPARE(Shown::Lit(), std::string("word 0"));
        QCOMPARE(heard.News(), (Log{"Код", "спит.", "назад", "Код", "К", "о", "д", "назад"}));
    }

    // A text Tab stops at only to be read has nothing to choose: the highlight passes it by.
    void onlyReadTextsArePassedBy()
    {
        TApplication app;
        auto *form = app.CreateForm<TSentence>();
        kit::Kit kit;
        kit.Show(*form);
        for (int i = 0; i < 5 && kit::Kit::FocusedName(*form) != "Built"; ++i)
            kit.Press(kit::Key::Tab);
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("Built"));
        Switched switched(detail::SwitchMode::Step);
        Log lit;
        for (int i = 0; i < 4; ++i) {
            kit.Press(kit::Key::Space);
            kit.Advance(400);
            lit.push_back(Shown::Lit());
        }
        QCOMPARE(lit, (Log{"Head", "Done", "Head", "Done"}));
    }

    // Choosing a radio item checks it, and the highlight stays on it.
    void radioItemsAreChosen()
    {
        Shown t(detail::SwitchMode::Step);
        QVERIFY(t.StepTo("Choice 1"));
        t.Press(kit::Key::Enter);
        QCOMPARE(t.form->Choice->ItemIndex(), 1);
        QCOMPARE(Shown::Lit(), std::string("Choice 1"));
        QVERIFY(t.StepTo("Choice 0"));
        t.Press(kit::Key::Enter);
        QCOMPARE(t.form->Choice->ItemIndex(), 0);
    }

    // A picture chosen is picked up; the highlight then holds it over each drop place and
    // where it was; choosing lets it go there, as a drag to the place does.
    void carriedByChoosing_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("dropped");
        QTest::newRow("first place") << 1 << "dropped 40,360";
        QTest::newRow("second place") << 2 << "dropped 140,360";
        QTest::newRow("put back") << 3 << "dropped 10,60";
        QTest::newRow("round to the first") << 4 << "dropped 40,360";
    }
    void carriedByChoosing()
    {
        QFETCH(int, steps);
        QFETCH(QString, dropped);
        Shown t(detail::SwitchMode::Step);
        QVERIFY(t.StepTo("Picture"));
        t.Press(kit::Key::Enter);
        QCOMPARE(Shown::Lit(), std::string("put back"));
        Log walk;
        for (int i = 0; i < steps; ++i) {
            t.Press(kit::Key::Space);
            walk.push_back(Shown::Lit());
        }
        const Log round{"drop 0", "drop 1", "put back", "drop 0"};
        QCOMPARE(walk, Log(round.begin(), round.begin() + steps));
        // The highlight goes with the picture.
        QCOMPARE(RunningScanner()->HighlightRect(), detail::ToQRect(t.form->Picture->BoundsRect()));
        t.Press(kit::Key::Enter);
        QCOMPARE(t.form->log, (Log{dropped.toStdString()}));
        QCOMPARE(Shown::Lit(), std::string("Picture"));
    }

    // A picture with places opens them when chosen: each is a place to click, and the picture
    // as a whole the way back to the chain.
    void placesOpenOnChoosing()
    {
        Shown t(detail::SwitchMode::Step);
        QVERIFY(t.StepTo("Glade"));
        t.Press(kit::Key::Enter);
        QVERIFY(t.form->log.empty());
        QCOMPARE(Shown::Lit(), std::string("place 0"));
        QCOMPARE(RunningScanner()->HighlightRect().center(), QPoint(320, 80));
        t.Press(kit::Key::Space);
        QCOMPARE(Shown::Lit(), std::string("place 1"));
        t.Press(kit::Key::Enter);
        const TPoint at = t.kit.ClientToScreen(*t.form, 370, 130);
        QCOMPARE(t.form->log, (Log{"glade " + std::to_string(at.x) + "," + std::to_string(at.y)}));
        QCOMPARE(Shown::Lit(), std::string("place 1")); // open still, for another try
        t.Press(kit::Key::Space);
        QCOMPARE(Shown::Lit(), std::string("leave Glade"));
        t.Press(kit::Key::Enter);
        QCOMPARE(Shown::Lit(), std::string("Glade"));
        t.Press(kit::Key::Space);
        QCOMPARE(Shown::Lit(), std::string("Choice 0"));
    }

    // A message box's button is reached and chosen by the switch; the box then closes.
    void messageBoxesAreChosen()
    {
        Shown t(detail::SwitchMode::Scan);
        std::string inBox;
        t.kit.whileMessageShown = [&](const kit::Message &) {
            inBox = Shown::Lit();
            t.kit.Advance(1000);
        };
        while (Shown::Lit() != "Ask")
            t.kit.Advance(1500);
        t.kit.Press(kit::Key::Space);
        QCOMPARE(t.kit.messages.size(), std::size_t(1)); // answered by the kit's Enter
        QCOMPARE(inBox, std::string("button OK"));
        QVERIFY(!kit::Kit::MessageBoxUp());
        QCOMPARE(Shown::Lit(), std::string("Ask"));
    }

    // The highlight is a thick frame, dark outside and light inside, round what it marks; it
    // takes no click and leaves the controls beneath it in the chain.
    void highlightIsTwoColoured()
    {
        Shown t(detail::SwitchMode::Step);
        QVERIFY(t.StepTo("Word"));
        const QImage shot = vcltest::Snapshot(*t.form);
        const TRect word = t.form->Word->BoundsRect();
        const int y = (word.top + word.bottom) / 2;
        QCOMPARE(vcltest::At(shot, word.left - 2, y), TColor(RGB(255, 230, 0)));
        QCOMPARE(vcltest::At(shot, word.left - 5, y), TColor(RGB(0, 0, 0)));
        QCOMPARE(vcltest::At(shot, word.left - 8, y), TColor(clWhite));
        QVERIFY(t.StepTo("Ask"));
        t.kit.Click(*t.form, "Word"); // the step mode leaves the mouse alone
        QCOMPARE(t.form->log, (Log{"Word click"}));
    }

    // The board goes along to the box a letter sends the focus to, laid away from it, and
    // closes when the focus goes on to what is no box.
    void boardFollowsTheFocus()
    {
        TApplication app;
        auto *form = app.CreateForm<TBoxes>();
        kit::Kit kit;
        Switched switched(detail::SwitchMode::Step);
        kit.Show(*form);
        kit.Advance(1000);
        QCOMPARE(Shown::Lit(), std::string("First"));
        kit.Press(kit::Key::Enter);
        detail::LetterBoard *board = RunningScanner()->Board();
        QVERIFY(board != nullptr);
        QVERIFY(board->geometry().top() > 52); // below the box at the top
        for (int press = 0; press < 2; ++press) {
            kit.Advance(1000);
            kit.Press(kit::Key::Enter); // row 0, then "а"
        }
        QCOMPARE(form->First->Text(), std::string("а"));
        QCOMPARE(RunningScanner()->Board(), board);
        QCOMPARE(board->Box(), ImplOf(*form->Second).widget.data());
        QVERIFY(board->geometry().bottom() < 250 - 32); // above the box at the bottom
        QCOMPARE(Shown::Lit(), std::string("row 0"));
        for (int press = 0; press < 2; ++press) {
            kit.Advance(1000);
            kit.Press(kit::Key::Enter);
        }
        QCOMPARE(form->Second->Text(), std::string("а"));
        QVERIFY(RunningScanner()->Board() == nullptr);
        QCOMPARE(Shown::Lit(), std::string("Done"));
    }

    // A window with nothing to choose closes on a press, as with its close box.
    void bareWindowClosesOnAPress()
    {
        Shown t(detail::SwitchMode::Scan);
        for (const char *name :
             {"Word", "Ask", "Picture", "Glade", "Choice", "Edit1", "Text", "Ok"})
            kit::Kit::Get(*t.form, name).Hide();
        t.kit.Advance(1500);
        QCOMPARE(Shown::Lit(), std::string("-"));
        QVERIFY(t.form->Visible());
        t.kit.Press(kit::Key::Space);
        QVERIFY(!t.form->Visible());
    }

    // A box chosen opens the letter board away from it; a row chosen opens its letters, and a
    // letter reaches the box as a typed one, its handlers run; "готово" closes the board.
    void letterBoardTypes()
    {
        Shown t(detail::SwitchMode::Step);
        QVERIFY(t.StepTo("Edit1"));
        t.Press(kit::Key::Enter);
        detail::LetterBoard *board = RunningScanner()->Board();
        QVERIFY(board != nullptr && board->isVisible());
        const QRect box(10, 200, 120, 32);
        QVERIFY(!board->geometry().intersects(box.adjusted(0, -32, 0, 0)));
        QCOMPARE(Shown::Lit(), std::string("row 0"));
        QCOMPARE(board->RowName(0), QString("а, б, в, г, д, е, ё, ж, з"));
        // A screen reader finds it in the window, its rows and their keys named.
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&WindowOf(*t.form));
        QAccessibleInterface *found = window->child(window->childCount() - 1);
        QVERIFY(found != nullptr && found->object() == board);
        QCOMPARE(window->indexOfChild(found), window->childCount() - 1);
        QCOMPARE(found->text(QAccessible::Name), QString("Буквы"));
        QCOMPARE(found->childCount(), 5);
        QCOMPARE(found->child(0)->text(QAccessible::Name), board->RowName(0));
        QCOMPARE(found->child(4)->child(2)->text(QAccessible::Name), QString("готово"));
        t.Press(kit::Key::Enter);
        QCOMPARE(Shown::Lit(), std::string("key 0.0"));
        t.Press(kit::Key::Space);
        t.Press(kit::Key::Space);
        t.Press(kit::Key::Enter); // в
        QCOMPARE(t.form->Edit1->Text(), std::string("в"));
        QCOMPARE(t.form->log, (Log{"change в"}));
        // Back on the rows, from the row of the letter.
        QCOMPARE(Shown::Lit(), std::string("row 0"));
        QVERIFY(t.StepTo("row 4"));
        t.Press(kit::Key::Enter);
        t.Press(kit::Key::Space);
        t.Press(kit::Key::Enter); // Аа
        QVERIFY(t.StepTo("row 0"));
        t.Press(kit::Key::Enter);
        t.Press(kit::Key::Enter); // А
        QCOMPARE(t.form->Edit1->Text(), std::string("вА"));
        QVERIFY(t.StepTo("row 4"));
        t.Press(kit::Key::Enter);
        t.Press(kit::Key::Enter); // стереть
        QCOMPARE(t.form->Edit1->Text(), std::string("в"));
        // A helper's click on a key types it too, where the switch leaves the mouse alone.
        const QPoint key = board->KeyRect(2, 0).center();
        t.kit.ClickAt(*t.form, key.x(), key.y());
        QCOMPARE(t.form->Edit1->Text(), std::string("вС")); // capitals still
        QCOMPARE(Shown::Lit(), std::string("row 2"));
        QVERIFY(t.StepTo("row 4"));
        t.Press(kit::Key::Enter);
        t.Press(kit::Key::Enter); // стереть
        QCOMPARE(t.form->Edit1->Text(), std::string("в"));
        // The opened row as a whole leads back to the rows.
        t.Press(kit::Key::Enter);
        QVERIFY(t.StepTo("leave row 4"));
        t.Press(kit::Key::Enter);
        QCOMPARE(Shown::Lit(), std::string("row 4"));
        t.Press(kit::Key::Enter);
        QVERIFY(t.StepTo("key 4.2"));
        t.Press(kit::Key::Enter); // готово
        QVERIFY(RunningScanner()->Board() == nullptr);
        QCOMPARE(Shown::Lit(), std::string("Edit1"));
        QCOMPARE(t.form->Edit1->Text(), std::string("в"));
        QCOMPARE(kit::Kit::FocusedName(*t.form), std::string("Edit1"));
        t.Press(kit::Key::Space);
        QCOMPARE(Shown::Lit(), std::string("Text"));
    }
};

QTEST_MAIN(SwitchTest)
#include "switch_test.moc"
