#include "vcltest.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <stdexcept>

using namespace vcl;

namespace {

class TShapes : public TForm
{
public:
    TShapes()
    {
        SetCaption("Фигуры");
        SetClientSize(400, 300);
        Title = Make<TLabel>(this, "Title");
        Title->SetBounds(10, 10, 120, 20);
        Title->SetCaption("Задание 1 ");
        Blank = Make<TLabel>(this, "Blank");
        Blank->SetBounds(10, 40, 40, 20);
        Blank->SetCaption("   ");
        Word = Make<TLabel>(this, "Word");
        Word->SetBounds(60, 40, 80, 20);
        Word->SetCaption("кот");
        Word->OnClick = [this](TObject *sender) {
            log.push_back("Word click " + std::string(sender == Word ? "from Word" : "from?"));
        };
        Syllable = Make<TLabel>(this, "Syllable");
        Syllable->SetBounds(150, 40, 40, 20);
        Syllable->SetCaption("ба");
        Syllable->OnMouseDown = [this](TObject *, TMouseButton button, TShiftState, int, int) {
            log.push_back(button == mbLeft ? "Syllable left down" : "Syllable other down");
        };
        Glyph = Make<TSpeedButton>(this, "Glyph");
        Glyph->SetBounds(200, 10, 60, 60);
        Glyph->Glyph().LoadFromResource("square4.bmp");
        Glyph->OnClick = [](TObject *) {
            ShowMessage("Нажата");
        };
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
        Hidden->SetVisible(false);
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 100, 100, 24);
        Edit1->OnChange = [this](TObject *) {
            log.push_back("Edit1 change " + Edit1->Text());
        };
        // A painted twin of the edit, lying where the edit lies.
        Under = Make<TLabel>(this, "Under");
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
    std::vector<std::string> log;
};

QAccessibleInterface *Frame(TForm &form)
{
    return QAccessible::queryAccessibleInterface(&form.Window());
}

QAccessibleInterface *Child(TForm &form, const std::string &name)
{
    QAccessibleInterface *frame = Frame(form);
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (form.Components(i)->Name() == name)
            return i < frame->childCount() ? frame->child(i) : nullptr;
    return nullptr;
}

void Press(QAccessibleInterface *iface)
{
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
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        kit::Kit kit;
        kit.Show(*form);
        QAccessibleInterface *frame = Frame(*form);
        QVERIFY(frame != nullptr);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Фигуры"));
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
        QVERIFY(!word->state().focusable);
        QVERIFY(Child(*form, "Hidden")->state().invisible);
        form->Word->SetEnabled(false);
        QVERIFY(word->state().disabled);
        form->Hidden->Show();
        QVERIFY(!Child(*form, "Hidden")->state().invisible);
        QVERIFY(Child(*form, "Edit1")->state().focusable);

        // On the screen where the window shows it, as a real widget at the same place is.
        QCOMPARE(Child(*form, "Under")->rect(), Child(*form, "Edit1")->rect());
        const QPoint corner = form->Window().mapToGlobal(QPoint(60, 40));
        QCOMPARE(word->rect(), QRect(corner, QSize(form->Word->Width(), form->Word->Height())));
        QCOMPARE(Frame(*form)->childAt(corner.x() + 5, corner.y() + 5), word);
        // The edit lies above the painted label under it.
        const QPoint edit = form->Window().mapToGlobal(QPoint(20, 110));
        QCOMPARE(Frame(*form)->childAt(edit.x(), edit.y()), Child(*form, "Edit1"));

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
        QTRY_COMPARE(form->log, std::vector<std::string>{"Word click from Word"});
        Press(Child(*form, "Syllable"));
        QTRY_COMPARE(form->log.back(), std::string("Syllable left down"));
        Press(Child(*form, "Glyph"));
        QTRY_COMPARE(kit.messages.size(), std::size_t(1));
        QCOMPARE(kit.messages[0].text, std::string("Нажата"));
        // Nothing clicks a hidden control.
        form->Syllable->Hide();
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
        kit.whileMessageShown = [form](const kit::Message &) {
            Child(*form, "Word")
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            kit::Kit::Process();
        };
        Press(Child(*form, "Glyph"));
        QTRY_COMPARE(kit.messages.size(), std::size_t(1));
        kit::Kit::Process();
        QVERIFY(form->log.empty());
    }

    void qtButtonRefusedBehindAModalBox()
    {
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        form->Button1->OnClick = [form](TObject *) {
            form->log.push_back("Button1 click");
            ShowMessage("Готово");
        };
        kit::Kit kit;
        kit.Show(*form);
        QAccessibleInterface *box = nullptr;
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
        QCOMPARE(form->log, std::vector<std::string>{"Button1 click"});
        QVERIFY(!Frame(*form)->state().modal);
    }

    void radioItemsNamedAndRefusedBehindAModalBox()
    {
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        auto *group = Make<TRadioGroup>(form, "Group");
        group->SetBounds(150, 100, 100, 100);
        group->SetCaption(" 1 ");
        for (const char *item : {"а)", "б)"})
            group->Items().Add(item);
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
        const auto press = [groupIface](int item) {
            QAccessibleActionInterface *actions = groupIface->child(item)->actionInterface();
            actions->doAction(actions->actionNames().first());
            QTest::qWait(200); // Qt's button presses after a short animation
        };
        kit.whileMessageShown = [&](const kit::Message &) {
            press(1);
        };
        ShowMessage("Готово");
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
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, NameBy(*form, {{"Edit9", "Word"}}));
    }

    void sentenceInPartsReadAsOne()
    {
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        // "ба" is the wrong letter of "кот ба": a part of its own, clicked to correct it.
        form->Syllable->SetLeft(form->Word->Left() + form->Word->Width());
        form->Word->OnClick = {};
        form->Syllable->OnMouseDown = {};
        form->Syllable->OnClick = [form](TObject *) {
            form->log.push_back("Syllable click");
        };
        ReadAsOne({form->Word, form->Syllable});
        kit::Kit kit;
        kit.Show(*form);
        QAccessibleInterface *frame = Frame(*form);
        for (int i = 0; i < frame->childCount(); ++i)
            QVERIFY(frame->child(i)->text(QAccessible::Name) != QStringLiteral("ба"));
        QAccessibleInterface *sentence = Child(*form, "Word");
        QCOMPARE(sentence->text(QAccessible::Name), QStringLiteral("котба"));
        QAccessibleTextInterface *text = sentence->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("котба"));
        // Each letter where it is painted, the wrong one in its own part.
        const QPoint syllable =
            form->Window().mapToGlobal(QPoint(form->Syllable->Left(), form->Syllable->Top()));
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
        ReadWith(*form, {form->Title, form->Hidden, form->Word});
        kit::Kit kit;
        kit.Show(*form);
        // What is not shown is not read.
        QCOMPARE(Frame(*form)->text(QAccessible::Description), QStringLiteral("Задание 1 кот"));
        form->Word->SetCaption("3");
        QCOMPARE(Frame(*form)->text(QAccessible::Description), QStringLiteral("Задание 1 3"));
    }

    void textAndEditableText()
    {
        TApplication app;
        auto *form = app.CreateForm<TShapes>();
        kit::Kit kit;
        kit.Show(*form);
        QAccessibleTextInterface *title = Child(*form, "Title")->textInterface();
        QVERIFY(title != nullptr);
        QCOMPARE(title->characterCount(), 10);
        QCOMPARE(title->text(0, 7), QStringLiteral("Задание"));
        QVERIFY(Child(*form, "Glyph")->textInterface() == nullptr);

        QAccessibleInterface *edit = Child(*form, "Edit1");
        QVERIFY(edit->editableTextInterface() != nullptr);
        form->Edit1->SetFocus();
        kit.Type("к");
        edit->editableTextInterface()->insertText(1, QStringLiteral("от"));
        // As typing would: the text changes and OnChange runs.
        QCOMPARE(form->Edit1->Text(), std::string("кот"));
        QCOMPARE(form->log, (std::vector<std::string>{"Edit1 change к", "Edit1 change кот"}));
        // Named by its text, which follows every change.
        QTRY_COMPARE(edit->text(QAccessible::Name), QStringLiteral("кот"));
    }

    void interfaceGoesWithItsControl()
    {
        QAccessible::Id id = 0;
        {
            TApplication app;
            auto *form = app.CreateForm<TShapes>();
            QAccessibleInterface *word = Child(*form, "Word");
            id = QAccessible::uniqueId(word);
            QCOMPARE(QAccessible::accessibleInterface(id), word);
        }
        QVERIFY(QAccessible::accessibleInterface(id) == nullptr);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
