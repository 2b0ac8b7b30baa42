/*
 * Checks push buttons and speed buttons on one form: captions and fonts, clicks by mouse and
 * keyboard, tab order, and how glyphs and frames are painted. Click handlers add the button's name
 * to a shared log, so tests compare that log with the gestures they made. Painting tests take a
 * snapshot of the form and look for colours within a button's bounds, so their expected numbers
 * follow from the bounds set in the constructor. The form has to be shown before fonts, focus or
 * pixels are examined.
 */
#include "core/access.h"
#include "vcltest.h"

#include <QFontInfo>
#include <QTest>

using namespace vcl;
using vcltest::At;

namespace {

class TButtons : public TForm
{
public:
    TButtons()
    {
        SetCaption("Кнопки");
        SetClientSize(320, 200);
        Button1 = Make<TButton>(this, "Button1");
        Button1->SetBounds(10, 10, 100, 30);
        Button1->SetCaption("Готово !");
        Button1->Font().Set("Arial", 16, fsBold);
        // Tab orders differ from the order of creation: BitBtn1 is made second but comes first. A
        // walk that followed creation order would therefore fail the tab test.
        Button1->SetTabOrder(1);
        Button1->OnClick = [this](TObject *) {
            log.push_back("Button1");
        };
        BitBtn1 = Make<TBitBtn>(this, "BitBtn1");
        BitBtn1->SetBounds(10, 50, 100, 30);
        BitBtn1->SetCaption("ОК");
        BitBtn1->SetTabOrder(0);
        BitBtn1->OnClick = [this](TObject *) {
            log.push_back("BitBtn1");
        };
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 90, 100, 24);
        Edit1->SetTabOrder(2);
        Flat = Make<TSpeedButton>(this, "Flat");
        // The painting tests rely on this rectangle: 60 by 60 pixels from (150, 10), with its
        // centre at (180, 40).
        Flat->SetBounds(150, 10, 60, 60);
        Flat->SetFlat(true);
        Flat->Glyph().LoadFromResource("square4.bmp");
        Flat->OnClick = [this](TObject *) {
            log.push_back("Flat");
        };
        Tall = Make<TSpeedButton>(this, "Tall");
        Tall->SetBounds(150, 80, 80, 80);
        Tall->Glyph().LoadFromResource("square4.bmp");
        Tall->SetCaption("Да");
        Tall->Font().Set("Arial", 14, 0, clBlack);
        Tall->SetLayout(blGlyphTop);
        Tall->OnClick = [this](TObject *) {
            log.push_back("Tall");
        };
    }
    TButton *Button1;
    TBitBtn *BitBtn1;
    TEdit *Edit1;
    TSpeedButton *Flat, *Tall;
    std::vector<std::string> log;
};

} // namespace

class ButtonsTest : public QObject
{
    Q_OBJECT
private slots:
    void captionAndFont()
    {
        TApplication app;
        auto *form = app.CreateForm<TButtons>();
        kit::Kit kit;
        kit.Show(*form); // a window resolves its fonts when first shown
        QCOMPARE(kit::Kit::ShownText(*form, "Button1"), std::string("Готово !"));
        QCOMPARE(kit::Kit::ShownText(*form, "BitBtn1"), std::string("ОК"));
        // Reads the font of the underlying Qt widget. QFontInfo reports the font really used, not
        // the one asked for, so it shows Arial resolved to Liberation Sans and the size 16 taken
        // as pixels.
        const QFont font = ImplOf(*form->Button1).widget->font();
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(font).pixelSize(), 16);
        QVERIFY(QFontInfo(font).bold());
        // A caption set after the window is shown must reach the widget too.
        form->Button1->SetCaption("Далее");
        QCOMPARE(kit::Kit::ShownText(*form, "Button1"), std::string("Далее"));
    }

    // Gives ten rows, five ways of clicking for each of two buttons; `clicks` is the number of log
    // entries expected.
    void clickByMouseAndKeyboard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("clicks");
        for (const char *name : {"Button1", "BitBtn1"}) {
            QTest::addRow("%s, left click", name) << name << "left" << 1;
            QTest::addRow("%s, right click", name) << name << "right" << 0;
            QTest::addRow("%s, Space", name) << name << "space" << 1;
            QTest::addRow("%s, Enter", name) << name << "enter" << 1;
            QTest::addRow("%s, disabled", name) << name << "disabled" << 0;
        }
    }
    void clickByMouseAndKeyboard()
    {
        QFETCH(QString, name);
        QFETCH(QString, how);
        QFETCH(int, clicks);
        TApplication app;
        auto *form = app.CreateForm<TButtons>();
        kit::Kit kit;
        kit.Show(*form);
        auto &button = kit::Kit::Get<TButton>(*form, name.toStdString());
        if (how == "left" || how == "right") {
            kit.Click(*form, name.toStdString(), how == "left" ? mbLeft : mbRight);
        } else if (how == "disabled") {
            // A disabled button must ignore a direct call to Click() as well as the mouse.
            button.SetEnabled(false);
            kit.Click(*form, name.toStdString());
            button.Click();
        } else {
            button.SetFocus();
            kit.Press(how == "space" ? kit::Key::Space : kit::Key::Enter);
        }
        // A wrong count ends the test here, so front() is not called on an empty log.
        QCOMPARE(int(form->log.size()), clicks);
        if (clicks > 0)
            QCOMPARE(form->log.front(), name.toStdString());
    }

    void tabOrder()
    {
        TApplication app;
        auto *form = app.CreateForm<TButtons>();
        kit::Kit kit;
        kit.Show(*form);
        // The control with tab order 0 has the focus once the window is shown. Five Tabs then
        // visit the other four controls and wrap round to it.
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("BitBtn1"));
        std::vector<std::string> order;
        for (int i = 0; i < 5; ++i) {
            kit.Press(kit::Key::Tab);
            order.push_back(kit::Kit::FocusedName(*form));
        }
        // The speed buttons where they were made, after the windowed controls here.
        QCOMPARE(order, (std::vector<std::string>{"Button1", "Edit1", "Flat", "Tall", "BitBtn1"}));
    }

    // The glyph is centred and its bottom-left colour (white) is not drawn.
    void speedButtonGlyphCentredAndTransparent()
    {
        TApplication app;
        auto *form = app.CreateForm<TButtons>();
        kit::Kit kit;
        kit.Show(*form);
        // Parks the pointer away from Flat, since a flat button under the pointer draws a frame
        // that would change the face pixels counted below.
        kit.MoveTo(*form, 300, 190);
        const QImage shot = vcltest::Snapshot(*form);
        const QRect glyph = vcltest::WhereColour(shot, vcltest::Bounds(*form->Flat), clRed);
        // Columns 176 to 183 and rows 37 to 42 lie evenly around the button's centre at (180, 40).
        QCOMPARE(glyph, QRect(176, 37, 8, 6));
        QCOMPARE(At(shot, 176, 42), ColorToRGB(clBtnFace));
        QCOMPARE(At(shot, 177, 41), ColorToRGB(clBtnFace));
        // A flat button not under the pointer has no frame.
        int face = 0;
        vcltest::WhereColour(shot, vcltest::Bounds(*form->Flat), clBtnFace, &face);
        // Of 3600 pixels the 8 by 6 glyph covers 48, but 4 of those are transparent and show the
        // face, which leaves 3556.
        QCOMPARE(face, 60 * 60 - 8 * 6 + 4);
    }

    void flatButtonFramedOnlyUnderThePointer()
    {
        TApplication app;
        auto *form = app.CreateForm<TButtons>();
        kit::Kit kit;
        kit.Show(*form);
        kit.MoveTo(*form, 300, 190);
        // Counts face-coloured pixels in the top three rows of Flat. Without a frame all 180
        // match; a frame takes some away.
        const auto edge = [form] {
            int face = 0;
            vcltest::WhereColour(vcltest::Snapshot(*form), QRect(150, 10, 60, 3), clBtnFace, &face);
            return face;
        };
        QCOMPARE(edge(), 60 * 3);
        kit.MoveOver(*form, "Flat");
        QVERIFY(edge() < 60 * 3);
        // Moving away again checks that the frame is removed and not just drawn once.
        kit.MoveTo(*form, 300, 190);
        QCOMPARE(edge(), 60 * 3);
    }

    void glyphAboveTheCaption()
    {
        TApplication app;
        auto *form = app.CreateForm<TButtons>();
        kit::Kit kit;
        kit.Show(*form);
        const QImage shot = vcltest::Snapshot(*form);
        // Three pixels are cut from each side so that the raised frame is not taken for dark text.
        const QRect face = vcltest::Bounds(*form->Tall).adjusted(3, 3, -3, -3);
        const QRect glyph = vcltest::WhereColour(shot, face, clRed);
        const QRect text = vcltest::WhereDark(shot, face);
        QVERIFY(!glyph.isEmpty());
        QVERIFY(!text.isEmpty());
        QVERIFY2(glyph.bottom() < text.top(),
                 qPrintable(QStringLiteral("glyph to row %1, text from row %2")
                                .arg(glyph.bottom())
                                .arg(text.top())));
        // Small tolerances are needed because centres are whole pixels and the inked part of a
        // caption need not be exactly symmetrical.
        QVERIFY(std::abs(glyph.center().x() - face.center().x()) <= 1);
        QVERIFY(std::abs(text.center().x() - face.center().x()) <= 2);
        // Raised, not flat: the face is framed, and the glyph's white corner is still not drawn.
        QVERIFY(At(shot, face.center().x(), form->Tall->Top()) != ColorToRGB(clBtnFace));
        QVERIFY(At(shot, glyph.left(), glyph.bottom()) != clWhite);
    }

    void speedButtonClick()
    {
        TApplication app;
        auto *form = app.CreateForm<TButtons>();
        kit::Kit kit;
        kit.Show(*form);
        kit.Click(*form, "Flat");
        // Neither this right click nor the press that is released off the button may log anything.
        // The plain click after them shows that the abandoned press did not leave Tall stuck, so
        // four gestures give two entries.
        kit.Click(*form, "Tall", mbRight);
        kit.Press(*form, "Tall");
        kit.ReleaseAt(*form, 300, 190);
        kit.Click(*form, "Tall");
        QCOMPARE(form->log, (std::vector<std::string>{"Flat", "Tall"}));
        // A speed button takes no focus.
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("BitBtn1"));
    }
};

QTEST_MAIN(ButtonsTest)
#include "buttons_test.moc"
