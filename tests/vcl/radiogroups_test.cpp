/*
 * Checks TRadioGroup from both sides: through its own properties and through the Qt group box and
 * radio buttons beneath it. TChoice lays out two groups with an edit between them, and each test
 * builds its own application and form. Clicks and keys go in through kit::Kit, and the tests then
 * compare ItemIndex and the name of the focused control. Radios() reaches the buttons, whose place
 * in the list is taken as the item's index.
 */
#include "core/access.h"
#include "vcltest.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

using namespace vcl;

namespace {

class TChoice : public TForm
{
public:
    TChoice()
    {
        SetCaption("Выбор");
        SetClientSize(300, 220);
        // The order in which the controls are made matters: the tab tests expect RadioGroup1,
        // Edit1, RadioGroup2 and then round again.
        RadioGroup1 = Make<TRadioGroup>(this, "RadioGroup1");
        RadioGroup1->SetBounds(10, 10, 200, 120);
        RadioGroup1->SetCaption("Выбери слово");
        RadioGroup1->Font().Set("Arial", 16);
        for (const char *item : {"кот", "кит", "код"})
            RadioGroup1->Items().Add(item);
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 150, 100, 24);
        RadioGroup2 = Make<TRadioGroup>(this, "RadioGroup2");
        RadioGroup2->SetBounds(220, 10, 70, 120);
        for (const char *item : {"a)", "б)"})
            RadioGroup2->Items().Add(item);
    }
    TRadioGroup *RadioGroup1;
    TEdit *Edit1;
    TRadioGroup *RadioGroup2;
};

// Fetched anew by the tests rather than stored on the form, since the buttons belong to the group
// and its items can be replaced.
QList<QRadioButton *> Radios(TRadioGroup &group)
{
    return ImplOf(group).widget->findChildren<QRadioButton *>();
}

} // namespace

class RadioGroupsTest : public QObject
{
    Q_OBJECT
private slots:
    void captionAndItemsInOneColumn()
    {
        TApplication app;
        auto *form = app.CreateForm<TChoice>();
        kit::Kit kit;
        kit.Show(*form);
        // The cast is unchecked, so it holds only while the group is implemented by a QGroupBox.
        auto *box = static_cast<QGroupBox *>(ImplOf(*form->RadioGroup1).widget.data());
        QCOMPARE(box->title(), QStringLiteral("Выбери слово"));
        QCOMPARE(form->RadioGroup1->Items().Count(), 3);
        QCOMPARE(form->RadioGroup1->Items()[1], std::string("кит"));
        const auto radios = Radios(*form->RadioGroup1);
        QCOMPARE(radios.size(), 3);
        for (int i = 1; i < radios.size(); ++i) {
            QCOMPARE(radios[i]->x(), radios[0]->x());
            // Each button must start at or below the end of the one before, which together with
            // the equal x makes a single column without overlaps.
            QVERIFY(radios[i]->y() >= radios[i - 1]->y() + radios[i - 1]->height());
        }
        QVERIFY(radios.back()->geometry().bottom() < form->RadioGroup1->Height());
    }

    // The frame's top line runs through the caption and breaks where the caption stands,
    // its blanks included.
    void captionBreaksTheFrame()
    {
        TApplication app;
        auto *form = app.CreateForm<TChoice>();
        // Three blanks lead and four trail, so a gap in the frame can be told apart from one
        // around the digit alone.
        form->RadioGroup2->SetCaption("   2    ");
        kit::Kit kit;
        kit.Show(*form);
        const QImage shot = vcltest::Snapshot(*form);
        const QRect group = vcltest::Bounds(*form->RadioGroup2);
        const TColor face = ColorToRGB(clBtnFace);
        int line = group.top();
        // Walks down the group's left edge until the colour is no longer the face's; that row is
        // the frame's top line. With no frame the walk ends at the group's bottom, 129, and the
        // check below, which wants less than 30, fails.
        while (line < group.bottom() && vcltest::At(shot, group.left(), line) == face)
            ++line;
        QVERIFY(line > group.top() && line < group.top() + 20); // halfway down the caption
        // Left of the caption the line must be drawn; near the right edge, checked further down,
        // it must have resumed.
        QVERIFY(vcltest::At(shot, group.left() + 4, line) != face);
        for (int x = group.left() + 9; x < group.left() + 14; ++x) // the leading blanks
            QCOMPARE(vcltest::At(shot, x, line), face);
        QVERIFY(vcltest::At(shot, group.right() - 8, line) != face);
        // The area reaches as far below the line as above it. With the line at 18 and the top at
        // 10 it is 16 rows high, from 10 to 25, so it spans the caption's height, and the digit's
        // ink must be in it.
        QVERIFY(!vcltest::WhereDark(
                     shot, QRect(group.left() + 10, group.top(), 30, 2 * (line - group.top())))
                     .isEmpty());
    }

    void itemIndexFromNoneUpward()
    {
        TApplication app;
        auto *form = app.CreateForm<TChoice>();
        kit::Kit kit;
        kit.Show(*form);
        TRadioGroup &group = *form->RadioGroup1;
        QCOMPARE(group.ItemIndex(), -1);
        group.SetItemIndex(2);
        QCOMPARE(group.ItemIndex(), 2);
        QVERIFY(Radios(group)[2]->isChecked());
        group.SetItemIndex(0);
        QCOMPARE(group.ItemIndex(), 0);
        QVERIFY(!Radios(group)[2]->isChecked());
        // Taking the mark away needs its own check: Qt does not let setChecked(false) clear the
        // checked button of an exclusive set. So the buttons are looked at as well as the index.
        group.SetItemIndex(-1);
        QCOMPARE(group.ItemIndex(), -1);
        for (QRadioButton *radio : Radios(group))
            QVERIFY(!radio->isChecked());
        group.SetItemIndex(7); // past the items: none marked
        QCOMPARE(group.ItemIndex(), -1);
    }

    void clickMarksAnItem_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("first") << 0;
        QTest::newRow("last") << 2;
    }
    void clickMarksAnItem()
    {
        QFETCH(int, item);
        TApplication app;
        auto *form = app.CreateForm<TChoice>();
        kit::Kit kit;
        kit.Show(*form);
        QRadioButton *radio = Radios(*form->RadioGroup1)[item];
        // A point 8 pixels in and halfway down the button, turned into window coordinates because
        // ClickAt works on the whole form.
        const QPoint at = radio->mapTo(&WindowOf(*form), QPoint(8, radio->height() / 2));
        kit.ClickAt(*form, at.x(), at.y());
        QCOMPARE(form->RadioGroup1->ItemIndex(), item);
        // The focus is reported under the group's name, although the click landed on a button
        // inside it.
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("RadioGroup1"));
    }

    // The arrow keys mark the next or previous item, round the ends; Space marks the
    // focused one. Keys never leave the group.
    void keys_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<kit::Key>>("keys");
        // Runs parallel to the keys: entry i is the index expected after key i, so both lists must
        // be equally long.
        QTest::addColumn<QList<int>>("marked");
        using K = kit::Key;
        // With nothing marked, Down starts at the first item and Up at the last. Four Downs over
        // three items give 0, 1, 2 and then 0 again.
        QTest::newRow("down from none")
            << -1 << QList<K>{K::Down, K::Down, K::Down, K::Down} << QList<int>{0, 1, 2, 0};
        QTest::newRow("up from none") << -1 << QList<K>{K::Up, K::Up} << QList<int>{2, 1};
        QTest::newRow("right and left")
            << 1 << QList<K>{K::Right, K::Left, K::Left, K::Left} << QList<int>{2, 1, 0, 2};
        // The first Space marks item 0, where the focus starts when nothing is marked; the second
        // must not take the mark away.
        QTest::newRow("space on none") << -1 << QList<K>{K::Space, K::Space} << QList<int>{0, 0};
        QTest::newRow("space keeps") << 2 << QList<K>{K::Space} << QList<int>{2};
    }
    void keys()
    {
        QFETCH(int, start);
        QFETCH(QList<kit::Key>, keys);
        QFETCH(QList<int>, marked);
        TApplication app;
        auto *form = app.CreateForm<TChoice>();
        kit::Kit kit;
        kit.Show(*form);
        form->RadioGroup1->SetItemIndex(start);
        form->Edit1->SetFocus();
        // Edit1 follows RadioGroup1 in the tab order, so going back from it enters the group by
        // keyboard, without a click that would mark an item.
        kit.Press(kit::Key::BackTab);
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("RadioGroup1"));
        QCOMPARE(form->RadioGroup1->ItemIndex(), start); // the focus alone marks nothing
        for (int i = 0; i < keys.size(); ++i) {
            kit.Press(keys[i]);
            QCOMPARE(form->RadioGroup1->ItemIndex(), marked[i]);
            QCOMPARE(kit::Kit::FocusedName(*form), std::string("RadioGroup1"));
        }
        // The keys must not have reached the neighbours: the other group is still unmarked, and no
        // Space was typed into the edit.
        QCOMPARE(form->RadioGroup2->ItemIndex(), -1);
        QCOMPARE(form->Edit1->Caption(), std::string());
    }

    // Each group is one stop in the tab order, however many items it has.
    void oneTabStopAGroup()
    {
        TApplication app;
        auto *form = app.CreateForm<TChoice>();
        kit::Kit kit;
        kit.Show(*form);
        // One group has a marked item and the other none, so the single stop is tried in both
        // states.
        form->RadioGroup2->SetItemIndex(1);
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("RadioGroup1"));
        std::vector<std::string> path;
        // Four Tabs over three stops, so the path also shows the way round from the last control
        // to the first.
        for (int i = 0; i < 4; ++i) {
            kit.Press(kit::Key::Tab);
            path.push_back(kit::Kit::FocusedName(*form));
        }
        QCOMPARE(path, (std::vector<std::string>{"Edit1", "RadioGroup2", "RadioGroup1", "Edit1"}));
        kit.Click(*form, "RadioGroup2");
        QCOMPARE(form->RadioGroup2->ItemIndex(), 1); // a click on the frame marks nothing
    }

    void itemsReplaced()
    {
        TApplication app;
        auto *form = app.CreateForm<TChoice>();
        TRadioGroup &group = *form->RadioGroup1;
        // Marked before clearing, so that the old index 1 could wrongly carry over to the new
        // items. It must be -1 after Clear and stay so once two items exist again.
        group.SetItemIndex(1);
        group.Items().Clear();
        QCOMPARE(group.Items().Count(), 0);
        QCOMPARE(group.ItemIndex(), -1);
        group.Items().Add("сом");
        group.Items().Add("лом");
        QCOMPARE(group.Items().Count(), 2);
        QCOMPARE(group.Items()[0], std::string("сом"));
        QCOMPARE(group.ItemIndex(), -1);
        group.SetItemIndex(1);
        QCOMPARE(group.ItemIndex(), 1);
        // Text joins the items with a line feed between them and none after the last.
        QCOMPARE(group.Items().Text(), std::string("сом\nлом"));
    }
};

QTEST_MAIN(RadioGroupsTest)
#include "radiogroups_test.moc"
