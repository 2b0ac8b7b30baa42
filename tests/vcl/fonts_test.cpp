/*
 * Checks that the Windows font names the forms use resolve to Liberation faces of the requested
 * height, and that Courier New 32 bold takes exactly 19 px a character. The advance is measured in
 * three places that must agree: the width an auto-sized label takes, the metrics of the edit's
 * widget, and the distance between strokes in a painted window. The outcome depends on the fonts
 * Qt can find where the tests run.
 */
#include "core/access.h"
#include "vcltest.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

using namespace vcl;

namespace {

class TBlanks : public TForm
{
public:
    TBlanks()
    {
        SetCaption("Шрифты");
        SetClientSize(640, 200);
        Label1 = Make<TLabel>(this, "Label1");
        // Only a starting size: the label is expected to grow to its caption, which is how its
        // width comes to measure the text.
        Label1->SetBounds(0, 0, 10, 10);
        Label1->Font().Set("Courier New", 32, fsBold);
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(0, 100, 300, 40);
        Edit1->Font().Set("Courier New", 32, fsBold);
    }
    TLabel *Label1;
    TEdit *Edit1;
};

} // namespace

class FontsTest : public QObject
{
    Q_OBJECT
private slots:
    void facesAreTheLiberationOnes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("face");
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
    }
    void facesAreTheLiberationOnes()
    {
        QFETCH(QString, name);
        QFETCH(QString, face);
        TFont font;
        font.Set(name.toStdString(), 27, fsBold);
        const QFont q = detail::ToQFont(font);
        // QFont only repeats the name asked for, while QFontInfo reports the face actually
        // matched.
        const QFontInfo info(q);
        qInfo("%s -> %s", qPrintable(name), qPrintable(info.family()));
        QCOMPARE(info.family(), face);
        QCOMPARE(info.pixelSize(), 27); // the height given is the character height
        QVERIFY(info.bold());
        const QFontMetrics metrics(q);
        // Checks that the face itself holds these Cyrillic letters, so they need no substitute
        // from another font.
        for (const QChar c : QStringLiteral("ЖжЁёЩщЪъ"))
            QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
    }

    // The layouts put edits over blanks at 19 px a character.
    void courierNew32BoldAdvances19Pixels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one letter") << "Ж";
        QTest::newRow("a word") << "ЦЫПЛЕНО";
        QTest::newRow("blanks") << "_ _ _ _";
        QTest::newRow("Latin and digits") << "abc123";
        // A long text shows up a fraction in the advance: 26 characters at 19 px make 494, but at
        // 19.2 px they would make about 499.
        QTest::newRow("a long line") << "ПРОРУБЬ ЛАНДЫШ БЕЛКА ДЯТЕЛ";
    }
    void courierNew32BoldAdvances19Pixels()
    {
        QFETCH(QString, text);
        TApplication app;
        auto *form = app.CreateForm<TBlanks>();
        form->Label1->SetCaption(text.toStdString());
        kit::Kit kit;
        kit.Show(*form); // a window resolves its fonts when first shown
        // Counts UTF-16 units, which equals the number of characters for the letters, digits and
        // blanks used here.
        const int n = int(text.size());
        const QFontMetrics metrics(ImplOf(*form->Edit1).widget->font());
        qInfo("Courier New 32 px bold: %d characters, label %d x %d px, advance %d px (%.3f "
              "exact), edit advance %d",
              n, form->Label1->Width(), form->Label1->Height(),
              metrics.horizontalAdvance(QLatin1Char('W')),
              QFontMetricsF(detail::ToQFont(form->Label1->Font()))
                  .horizontalAdvance(QLatin1Char('W')),
              metrics.horizontalAdvance(text) / n);
        // Seven letters, for example, must give 19 * 7 = 133 px in the label and in the edit
        // alike; a difference would shift an edit against the blanks under it.
        QCOMPARE(form->Label1->Width(), 19 * n);
        QCOMPARE(metrics.horizontalAdvance(text), 19 * n);
    }

    // Measured on the painted window too: the nth letter starts 19 px after the one before.
    void paintedAt19PixelsACharacter()
    {
        TApplication app;
        auto *form = app.CreateForm<TBlanks>();
        // In this face the serifs of an "I" join its stem, so seen column by column each letter is
        // one unbroken dark run with a gap before the next.
        form->Label1->SetCaption("IIIIIIIIII");
        form->Label1->SetColor(clWhite);
        kit::Kit kit;
        kit.Show(*form);
        const QImage shot = vcltest::Snapshot(*form);
        std::vector<int> starts;
        bool inStroke = false;
        // Goes through the label one pixel column at a time and notes a start only where a dark
        // column follows a light one, so a stroke several pixels wide counts once.
        for (int x = 0; x < form->Label1->Width(); ++x) {
            const bool dark =
                !vcltest::WhereDark(shot, QRect(x, 0, 1, form->Label1->Height())).isEmpty();
            if (dark && !inStroke)
                starts.push_back(x);
            inStroke = dark;
        }
        // Checked before the distances: had the letters run together into one stroke, the loop
        // below would have nothing to compare and would pass.
        QCOMPARE(int(starts.size()), 10);
        for (std::size_t i = 1; i < starts.size(); ++i)
            QCOMPARE(starts[i] - starts[i - 1], 19);
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
