#include "accessible/formstate.h"
#include "core/access.h"
#include "core/winimpl.h"
#include "heard.h"
#include "vcltest.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <optional>
#include <utility>

using namespace vcl;

namespace {

using Texts = std::vector<std::string>;

// What a child works with when a screen reader speaks for the window: syllables chosen and
// paired into a word, a glade clicked at its named places to show the story, a group of
// answers, and a box with a hint beside it.
class TTold : public TForm
{
public:
    TTold()
    {
        SetCaption("Слоги");
        SetClientSize(500, 400);
        Ro = Syllable("Ro", 10, "РО");
        Ro->OnMouseDown = [this](TObject *, TMouseButton, TShiftState, int, int) {
            if (chosen == nullptr) {
                chosen = Ro;
                Ro->SetColor(clRed);
            }
        };
        Za = Syllable("Za", 120, "ЗА");
        Za->OnMouseDown = [this](TObject *, TMouseButton, TShiftState, int, int) {
            if (chosen == nullptr)
                return;
            chosen->Hide();
            Word->SetCaption(chosen->Caption() + Za->Caption());
            chosen = nullptr;
        };
        Word = Make<TLabel>(this, "Word");
        Word->SetBounds(230, 10, 100, 30);
        // A letter put at the end of the word.
        Letter = Syllable("Letter", 340, "А");
        Letter->OnClick = [this](TObject *) {
            Word->SetCaption(Word->Caption() + "А");
        };
        Glade = Make<TImage>(this, "Glade");
        Glade->SetBounds(10, 60, 200, 100);
        Glade->SetKeyPlaces({{20, 20, "вверху слева"}, {180, 20, "вверху справа"}});
        Glade->OnClick = [this](TObject *) {
            if (revealing) {
                Word->SetCaption("ещё");
                return;
            }
            revealing = true;
            if (!Story->Visible()) {
                Story->Show();
            } else {
                Story->Lines().Add("И решил он погулять.");
            }
            // As a picture fades in: a key pressed meanwhile is handled within.
            Sleep(50);
            Application->ProcessMessages();
            revealing = false;
        };
        Story = Make<TMemo>(this, "Story");
        Story->SetBounds(230, 60, 250, 100);
        Story->Lines().Add("Жил-был Мишка.");
        Story->Hide();
        Answers = Make<TRadioGroup>(this, "Answers");
        Answers->SetBounds(10, 180, 200, 90);
        for (const char *item : {"а) один слог", "б) два слога"})
            Answers->Items().Add(item);
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 290, 100, 24);
        Edit1->OnChange = [this](TObject *) {
            Hint->SetCaption("буква " + Edit1->Text());
        };
        Hint = Make<TLabel>(this, "Hint");
        Hint->SetBounds(120, 290, 200, 24);
    }

    TLabel *Ro, *Za, *Word, *Letter, *Hint;
    TImage *Glade;
    TMemo *Story;
    TRadioGroup *Answers;
    TEdit *Edit1;
    TLabel *chosen = nullptr;
    bool revealing = false;

private:
    TLabel *Syllable(const String &name, int left, const String &caption)
    {
        TLabel *label = Make<TLabel>(this, name);
        label->SetAutoSize(false);
        label->SetBounds(left, 10, 100, 30);
        label->SetCaption(caption);
        return label;
    }
};

// A task window: its heading, its instruction in a memo of two lines, then what the child
// works with; the memo takes the focus first when `memoFirst`, else the syllable.
class TTask : public TForm
{
public:
    explicit TTask(bool memoFirst)
    {
        SetCaption("1");
        SetClientSize(400, 300);
        Heading = Make<TLabel>(this, "Heading");
        Heading->SetBounds(0, 0, 400, 24);
        Heading->SetCaption("Задание 1 ");
        Instruction = Make<TMemo>(this, "Instruction");
        Instruction->SetBounds(0, 24, 400, 60);
        Instruction->Lines().Add("Расположи картинки ( по наличию ");
        Instruction->Lines().Add("звука)");
        Instruction->SetTabStop(memoFirst);
        Ro = Make<TLabel>(this, "Ro");
        Ro->SetBounds(10, 100, 60, 30);
        Ro->SetCaption("РО");
        Ro->OnMouseDown = [](TObject *, TMouseButton, TShiftState, int, int) {
        };
        ReadWith(*this, {Heading, Instruction});
    }
    TLabel *Heading, *Ro;
    TMemo *Instruction;
};

QAccessibleInterface *Frame(TForm &form)
{
    return QAccessible::queryAccessibleInterface(&WindowOf(form));
}

QAccessibleInterface *Widget(TWinControl &control)
{
    return QAccessible::queryAccessibleInterface(detail::ImplOf(control).widget);
}

// Tab to the control, as a child would.
void TabTo(kit::Kit &kit, TForm &form, const std::string &name)
{
    for (int i = 0; i < 20 && kit::Kit::FocusedName(form) != name; ++i)
        kit.Press(kit::Key::Tab);
    QCOMPARE(kit::Kit::FocusedName(form), name);
}

} // namespace

class AccessibilityNewsTest : public QObject
{
    Q_OBJECT
private slots:
    // What an action changes beside the focused control is told in a notification of the
    // window, as a screen reader speaks it; what the focused control shows it reads itself.
    void keyTellsWhatItChanged_data()
    {
        QTest::addColumn<std::string>("control");
        QTest::addColumn<std::string>("before");
        QTest::addColumn<std::string>("keys");
        QTest::addColumn<Texts>("news");
        QTest::newRow("a syllable chosen")
            << std::string("Ro") << std::string() << std::string("Space") << Texts{"РО выбрано"};
        QTest::newRow("chosen again: nothing new")
            << std::string("Ro") << std::string("Space") << std::string("Space") << Texts{};
        QTest::newRow("a word built beside")
            << std::string("Za") << std::string("BackTab Space Tab") << std::string("Space")
            << Texts{"РОЗА"};
        QTest::newRow("a word built on is told whole")
            << std::string("Za") << std::string("BackTab Space Tab Space Tab")
            << std::string("Space") << Texts{"РОЗАА"};
        QTest::newRow("a place heard by its name")
            << std::string("Glade") << std::string() << std::string("Right Left")
            << Texts{"вверху справа", "вверху слева"};
        QTest::newRow("a paragraph appears") << std::string("Glade") << std::string()
                                             << std::string("Space") << Texts{"Жил-был Мишка."};
        QTest::newRow("a line added is told alone")
            << std::string("Glade") << std::string("Space") << std::string("Space")
            << Texts{"И решил он погулять."};
        QTest::newRow("a hint beside the box")
            << std::string("Edit1") << std::string() << std::string("к") << Texts{"буква к"};
    }

    void keyTellsWhatItChanged()
    {
        QFETCH(std::string, control);
        QFETCH(std::string, before);
        QFETCH(std::string, keys);
        QFETCH(Texts, news);
        kit::Heard heard;
        TApplication app;
        auto *form = app.CreateForm<TTold>();
        kit::Kit kit;
        kit.Show(*form);
        TabTo(kit, *form, control);
        kit.Keys(before);
        heard.Clear();
        kit.Keys(keys);
        QCOMPARE(heard.News(), news);
    }

    // The focused control is heard by its name as it takes the focus.
    void focusHeardByName()
    {
        kit::Heard heard;
        TApplication app;
        auto *form = app.CreateForm<TTold>();
        kit::Kit kit;
        kit.Show(*form);
        TabTo(kit, *form, "Za");
        QVERIFY(!heard.Focused().empty());
        QCOMPARE(heard.Focused().back(), std::string("ЗА"));
    }

    // A window is read with its heading and instruction once, whole, then the focus: a memo
    // that holds the focus is read as the focus, all of it, and not with the window.
    void windowHeardWithItsTaskOnce_data()
    {
        QTest::addColumn<bool>("memoFirst");
        QTest::addColumn<QString>("window");
        QTest::newRow("memo focused") << true << QStringLiteral("Задание 1");
        QTest::newRow("syllable focused")
            << false << QStringLiteral("Задание 1 Расположи картинки ( по наличию звука)");
    }
    void windowHeardWithItsTaskOnce()
    {
        QFETCH(bool, memoFirst);
        QFETCH(QString, window);
        kit::Heard heard;
        TApplication app;
        auto *form = new TTask(memoFirst);
        kit::Kit kit;
        kit.Show(*form);
        QTRY_COMPARE(Frame(*form)->text(QAccessible::Description), window);
        const QString memo = QStringLiteral("Расположи картинки ( по наличию \nзвука)");
        QAccessibleInterface *instruction = Widget(*form->Instruction);
        // Read by its text, not named by it as well.
        QTRY_COMPARE(instruction->text(QAccessible::Name), QString());
        QAccessibleTextInterface *text = instruction->textInterface();
        int start = 0;
        int end = 0;
        for (int offset : {0, 5, int(memo.size())})
            QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), memo);
        QCOMPARE(kit::Kit::FocusedName(*form), memoFirst ? "Instruction" : "Ro");
        delete form;
    }

    // A painted control that kept the focus while its window was away is heard again when the
    // window comes back, after the window.
    void focusHeardWhenTheWindowComesBack()
    {
        kit::Heard heard;
        TApplication app;
        auto *form = new TTask(false);
        auto *other = new TTask(false);
        kit::Kit kit;
        kit.Show(*form);
        QCOMPARE(kit::Kit::FocusedName(*form), "Ro");
        kit.Show(*other);
        heard.Clear();
        kit.Activate(*form);
        QTRY_COMPARE(heard.Focused(), Texts{"РО"});
        delete other;
        delete form;
    }

    // A reset says what it did, first, then what it showed again; pressed once more, when it
    // changes nothing, it still says what it did.
    void resetSaysWhatItDid()
    {
        kit::Heard heard;
        TApplication app;
        auto *form = new TTask(false);
        auto *reset = Make<TButton>(form, "Reset");
        reset->SetBounds(10, 200, 120, 30);
        reset->SetCaption("Начать сначала");
        reset->OnClick = [form](TObject *) {
            form->Ro->Show();
        };
        SayOnPress(*reset, "Слоги снова на местах");
        kit::Kit kit;
        kit.Show(*form);
        form->Ro->Hide();
        reset->SetFocus();
        heard.Clear();
        kit.Press(kit::Key::Space);
        kit.Press(kit::Key::Space);
        QCOMPARE(heard.News(), (Texts{"Слоги снова на местах. РО", "Слоги снова на местах"}));
        delete form;
    }

    // A group's item is heard as a radio button where the group's focus is: the marked one,
    // or the first, as the group takes the focus; each marked by a key; marked again, it says
    // so.
    void radioItemHeardWithTheGroup()
    {
        kit::Heard heard;
        TApplication app;
        auto *form = app.CreateForm<TTold>();
        kit::Kit kit;
        kit.Show(*form);
        const auto radios = [&heard] {
            Texts names;
            for (const kit::Told &told : heard.told)
                if (told.event == QAccessible::Focus && told.role == QAccessible::RadioButton)
                    names.push_back(told.name);
            return names;
        };
        TabTo(kit, *form, "Answers");
        QTRY_COMPARE(radios(), Texts{"а) один слог"});
        heard.Clear();
        kit.Press(kit::Key::Down); // marks the first, where the focus is already
        kit.Press(kit::Key::Down);
        QTRY_COMPARE(radios(), Texts{"б) два слога"});
        QCOMPARE(heard.News(), Texts{"а) один слог выбрано"});
        heard.Clear();
        kit.Press(kit::Key::Space);
        QCOMPARE(heard.News(), Texts{"б) два слога выбрано"});
        QCOMPARE(form->Answers->ItemIndex(), 1);
        // Back to the group: its marked item.
        kit.Press(kit::Key::Tab);
        heard.Clear();
        kit.Press(kit::Key::BackTab);
        QTRY_COMPARE(radios(), Texts{"б) два слога"});
    }

    // A key whose control goes tells what it changed, then where the focus went, last, so
    // that the speech a screen reader keeps says both in that order.
    void changeToldBeforeWhereTheFocusWent()
    {
        kit::Heard heard;
        TApplication app;
        auto *form = new TTask(false);
        auto *ta = Make<TLabel>(form, "Ta");
        ta->SetBounds(100, 100, 60, 30);
        ta->SetCaption("ТА");
        ta->OnClick = [form, ta](TObject *) {
            ta->Hide();
            form->Heading->SetCaption("РОТА");
        };
        kit::Kit kit;
        kit.Show(*form);
        TabTo(kit, *form, "Ta");
        heard.Clear();
        kit.Press(kit::Key::Space);
        QCOMPARE(kit::Kit::FocusedName(*form), "Ro");
        QCOMPARE(heard.News(), Texts{"РОТА. РО"});
        delete form;
    }

    // A key handled while an action pauses is told with the action, once.
    void keyDuringAPauseToldWithTheAction()
    {
        kit::Heard heard;
        TApplication app;
        auto *form = app.CreateForm<TTold>();
        kit::Kit kit;
        kit.Show(*form);
        TabTo(kit, *form, "Glade");
        bool pressed = false;
        kit.whileSleeping = [&](unsigned) {
            if (std::exchange(pressed, true))
                return;
            // Qt owns a posted event.
            QCoreApplication::postEvent(
                &WindowOf(*form), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
        };
        heard.Clear();
        kit.Press(kit::Key::Space);
        QVERIFY(pressed);
        QCOMPARE(heard.News(), Texts{"ещё. Жил-был Мишка."});
    }

    // A window shown by an action tells its own news while the action runs.
    void modalWindowTellsItsOwn()
    {
        kit::Heard heard;
        TApplication app;
        auto *form = app.CreateForm<TTold>();
        auto *second = app.CreateForm<TTold>();
        form->Word->OnClick = [second](TObject *) {
            second->ShowModal();
        };
        kit::Kit kit;
        kit.Show(*form);
        kit.WhenShown({[&](TForm &) {
            TabTo(kit, *second, "Ro");
            kit.Press(kit::Key::Space);
            second->Close();
        }});
        TabTo(kit, *form, "Word");
        heard.Clear();
        kit.Press(kit::Key::Space);
        QCOMPARE(kit.shownCaptions.size(), std::size_t(1));
        QCOMPARE(heard.News(), Texts{"РО выбрано"});
    }

    // A window made where a destroyed one lay tells its news through a notification of its
    // own, which a screen reader hears; the dead window's went with it.
    void newsOfAWindowAtADeadOnesPlace()
    {
        kit::Heard heard;
        TApplication app;
        kit::Kit kit;
        std::optional<TTold> form;
        std::vector<const TForm *> places;
        for (int round = 0; round < 2; ++round) {
            form.emplace();
            form->Created();
            places.push_back(&*form);
            kit.Show(*form);
            TabTo(kit, *form, "Ro");
            heard.Clear();
            kit.Press(kit::Key::Space);
            QCOMPARE(heard.News(), Texts{"РО выбрано"});
            QVERIFY(heard.told.back().valid);
            const QAccessible::Id news = detail::AccessibilityOf(*form).newsId;
            QVERIFY(QAccessible::accessibleInterface(news) != nullptr);
            form.reset();
            QVERIFY(QAccessible::accessibleInterface(news) == nullptr);
        }
        QCOMPARE(places[0], places[1]);
    }
};

QTEST_MAIN(AccessibilityNewsTest)
#include "accessibility_news_test.moc"
