/*
 * Plays the story game and its capture window through real and simulated clicks, and checks what a
 * child would see and hear. A test builds the application, starts the program and then makes a
 * kit, which records sleeps, sounds, messages and shown captions. Progress lives in the global
 * StoryStage, which runs from 1 to 6 and decides which zone of the glade counts as a hit. Helpers
 * turn window points into clicks, and PlayTo brings the story to a stage and empties the records,
 * so later checks see just what the test itself caused.
 */
#include "kit.h"
#include "program.h"
#include "uGame1.h"
#include "uGame2.h"
#include "umain.h"

#include <QColor>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace vcl;

namespace {

const std::string kFinal = "Молодец! Ты помог Мишке добраться до дома.";

// A point well inside each stage's zone, in window coordinates (from the outer corner).
const TPoint kZoneCentre[] = {{126, 150}, {128, 585}, {300, 375}, {440, 190}, {420, 580}};

// A point of the glade that no overlay ever covers: clicks there reach image0.
constexpr int kBareGladeX = 10;
constexpr int kBareGladeY = 640;

// Looks the window up through the global Application, so it needs a live TApplication on which
// StartProgram has already run.
TfoGame1 &Game()
{
    return Application->Form<TfoGame1>();
}

// Adds the point to the outer corner of the form, frame included, because the story's zones are
// measured from there and not from the client area.
TPoint ScreenOf(TForm &form, int wx, int wy)
{
    return {form.Left() + wx, form.Top() + wy};
}

// A real click at a window point: the pointer goes there and the press lands there.
void ClickWindowPoint(kit::Kit &kit, TForm &form, int wx, int wy)
{
    // ClickAt takes client coordinates, so the frame's offset has to come off the window point.
    // With the form at x 100 and its client area at x 104, window x 251 becomes client x 247.
    const TPoint client = kit.ClientToScreen(form, 0, 0);
    kit.ClickAt(form, form.Left() + wx - client.x, form.Top() + wy - client.y);
}

// A click on the glade handled while the pointer reads the window point (wx, wy).
void ClickGladeWithPointer(kit::Kit &kit, int wx, int wy)
{
    // The press lands on bare glade while the pointer reads another place. This lets a hit be made
    // even where an overlay covers the zone, since an overlay swallows clicks that land on it.
    kit.ClickWithPointerAt(Game(), kBareGladeX, kBareGladeY, ScreenOf(Game(), wx, wy));
}

// Plays the story up to `stage` with hits, then forgets what that recorded.
void PlayTo(kit::Kit &kit, int stage)
{
    // Each hit must move the stage on by one for the loop to end. StoryStage has to be at least 1
    // here, and `stage` at most 6, because kZoneCentre holds five points. From stage 1,
    // PlayTo(kit, 3) clicks with the pointer at (126, 150) and then at (128, 585).
    while (StoryStage < stage) {
        const TPoint centre = kZoneCentre[StoryStage - 1];
        ClickGladeWithPointer(kit, centre.x, centre.y);
    }
    // Fails if the story was already past the wanted stage, since the loop is then not entered at
    // all.
    QCOMPARE(StoryStage, stage);
    // The hits above filled these records with their own waits. Tests compare the lists whole, so
    // they must start empty. A whileSleeping hook set earlier stays in place and has been called
    // for those waits too.
    kit.sleeps.clear();
    kit.sounds.clear();
    kit.messages.clear();
}

bool Shown(const std::string &name)
{
    return kit::Kit::Get(Game(), name).Visible();
}

// Keeps the order in which the names were given, so the result can be compared directly with a
// literal list.
std::vector<std::string> VisibleOf(std::initializer_list<const char *> names)
{
    std::vector<std::string> visible;
    for (const char *name : names)
        if (Shown(name))
            visible.emplace_back(name);
    return visible;
}

std::vector<std::string> VisibleMemos()
{
    return VisibleOf({"Memo1", "Memo2", "Memo3", "Memo4", "Memo5"});
}
std::vector<std::string> VisibleOverlays()
{
    return VisibleOf({"image1", "image2", "image3", "image4"});
}

// Both sides of a comparison go through ColorToRGB where a system colour may be involved, because
// such a colour is stored as an index and not as RGB.
TColor FontColorOf(const std::string &name)
{
    return ColorToRGB(kit::Kit::Get(Game(), name).Font().Color());
}

// The waits of one full reveal: 13 of 50 ms for the greys from 0xEE down to 0x22 in steps of 0x11,
// as (0xEE - 0x22) / 0x11 + 1 = 13, then 500 ms while the heading is red.
std::vector<unsigned> RevealSleeps()
{
    std::vector<unsigned> sleeps(13, 50);
    sleeps.push_back(500);
    return sleeps;
}

std::vector<std::string> Lines(const TStrings &lines)
{
    std::vector<std::string> all;
    for (int i = 0; i < lines.Count(); ++i)
        all.push_back(lines[i]);
    return all;
}

} // namespace

// Within a test the application is declared before the kit, so the kit is destroyed first. Slots
// whose names end in _data only fill the table for the test of the same name.
class StoryGameTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. StoryStage is global and
    // outlives the application, so without the reset a row would begin with the last one's stage;
    // 0 also shows that starting the program is what sets it to 1.
    void init() { StoryStage = 0; }

    void startsAtTheFirstStage()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        QCOMPARE(app.FormCount(), 3);
        QCOMPARE(app.MainForm()->Caption(), std::string("Кавалинки 3"));
        QCOMPARE(app.Forms(1)->Caption(), std::string("Бурундей"));
        QCOMPARE(app.Forms(2)->Caption(), std::string("Игра 2"));
        QCOMPARE(StoryStage, 1);
        kit.Show(Game());
        QCOMPARE(VisibleMemos(), std::vector<std::string>{"Memo1"});
        QVERIFY(VisibleOverlays().empty());
        QCOMPARE(kit::Kit::ShownText(Game(), "Memo1"),
                 std::string("Жил-был Мишка в своем домишке. \nДомик его находился в левом "
                             "\nверхнем углу поляны."));
        // The last paragraph is loaded in full from the start, although its memo is still hidden.
        QCOMPARE(kit::Kit::Get<TMemo>(Game(), "Memo5").Lines().Count(), 10);
    }

    // --- the capture window

    void captureRecordsWindowPositions()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        auto &capture = app.Form<TfoGame2>();
        auto &memo = kit::Kit::Get<TMemo>(capture, "Memo1");
        std::string corner;
        std::string ballLine;
        kit.Show(*app.MainForm());
        // The handlers are used in order, one for each time the window is shown, so they must be
        // in place before the button is clicked. The first closes the window itself, which lets
        // the click return.
        kit.WhenShown({[&](TForm &form) {
                           const TPoint client = kit.ClientToScreen(form, 0, 0);
                           const int frameLeft = client.x - form.Left();
                           const int frameTop = client.y - form.Top();
                           QVERIFY(frameLeft > 0 && frameTop > 0);
                           // A click at client (0, 1) should be written as its distance from the
                           // window's outer corner. A frame 4 px wide at the left and 30 px high
                           // at the top gives "4,31".
                           corner = IntToStr(frameLeft) + "," + IntToStr(frameTop + 1);
                           kit.ClickAt(form, 0, 1); // the maze's top-left pixel
                           kit.Click(form, "RxGIFAnimator2");
                           const TControl &ball = kit::Kit::Get(form, "RxGIFAnimator2");
                           // Click presses the middle of a control, so the expected line is that
                           // middle, halved in integers as here, plus the frame.
                           ballLine = IntToStr(ball.Left() + ball.Width() / 2 + frameLeft) + "," +
                                      IntToStr(ball.Top() + ball.Height() / 2 + frameTop);
                           // After the move the same client point has another screen position. It
                           // must still give the same line as before, which proves that the record
                           // is relative to the window.
                           form.SetPosition(form.Left() + 41, form.Top() + 17);
                           kit::Kit::Process();
                           kit.ClickAt(form, 0, 1);
                           kit.CloseBox(form);
                       },
                       [&](TForm &form) {
                           kit.ClickAt(form, 0, 1);
                           kit.CloseBox(form);
                       }});
        kit.Click(*app.MainForm(), "SpeedButton2");
        QCOMPARE(Lines(memo.Lines()),
                 (std::vector<std::string>{"Memo1", corner, ballLine, corner}));
        // Opening the window again adds to the list: the four earlier lines stay and a fifth
        // follows.
        kit.Click(*app.MainForm(), "SpeedButton2");
        QCOMPARE(Lines(memo.Lines()),
                 (std::vector<std::string>{"Memo1", corner, ballLine, corner, corner}));
        QCOMPARE(kit.shownCaptions, (std::vector<std::string>{"Игра 2", "Игра 2"}));
    }

    // What the child types into the list does not stop the clicks from being recorded.
    void captureAfterEditing()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        auto &capture = app.Form<TfoGame2>();
        kit.Show(capture);
        kit.Click(capture, "Memo1");
        kit.Paste(std::string(20000, 'x'));
        // Takes the caret away from the end of the text, so finding the record in the last line
        // shows that it is appended and not inserted at the caret.
        kit.Press(kit::Key::Home);
        kit.Type("Ёж ");
        kit.ClickAt(capture, 10, 10);
        const TStrings &lines = kit::Kit::Get<TMemo>(capture, "Memo1").Lines();
        const TPoint screen = kit.ClientToScreen(capture, 10, 10);
        QCOMPARE(lines[lines.Count() - 1],
                 IntToStr(screen.x - capture.Left()) + "," + IntToStr(screen.y - capture.Top()));
    }

    // --- the story game's zones

    void zoneBounds_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("wx");
        QTest::addColumn<int>("wy");
        QTest::addColumn<bool>("hit");
        struct Zone
        {
            int lowX, highX, lowY, highY;
        };
        // Inclusive ranges of the hits, in window coordinates.
        const Zone zones[] = {{2, 250, 54, 245},
                              {6, 249, 490, 681},
                              {178, 426, 266, 485},
                              {318, 566, 106, 274},
                              {274, 572, 466, 702}};
        // Makes 40 rows, eight for each stage: the four edges, which must hit, and the points one
        // pixel beyond them, which must miss.
        for (int stage = 1; stage <= 5; ++stage) {
            const Zone &z = zones[stage - 1];
            // The other coordinate is held at the middle of its range, so a row tests one edge
            // alone. For stage 1 the middle is (126, 149): x 2 and 250 hit there, x 1 and 251
            // miss.
            const int midX = (z.lowX + z.highX) / 2;
            const int midY = (z.lowY + z.highY) / 2;
            const struct
            {
                const char *what;
                int wx, wy;
                bool hit;
            } points[] = {
                {"left edge", z.lowX, midY, true},    {"right edge", z.highX, midY, true},
                {"top edge", midX, z.lowY, true},     {"bottom edge", midX, z.highY, true},
                {"left of", z.lowX - 1, midY, false}, {"right of", z.highX + 1, midY, false},
                {"above", midX, z.lowY - 1, false},   {"below", midX, z.highY + 1, false}};
            for (const auto &p : points)
                QTest::addRow("stage %d %s (%d,%d)", stage, p.what, p.wx, p.wy)
                    << stage << p.wx << p.wy << p.hit;
        }
    }

    void zoneBounds()
    {
        QFETCH(int, stage);
        QFETCH(int, wx);
        QFETCH(int, wy);
        QFETCH(bool, hit);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        // A miss plays NOTIFY.WAV from this directory. Where the file can't be found, the miss
        // brings up an error message instead and no sound is recorded.
        kit.SetDataDir(NOTIFY_WAV_DIR);
        kit.Show(Game());
        PlayTo(kit, stage);
        ClickGladeWithPointer(kit, wx, wy);
        // A hit moves on by exactly one stage and is silent; a miss leaves the stage alone and
        // plays the sound once. A hit at stage 5 gives 6, the finished story.
        QCOMPARE(StoryStage, hit ? stage + 1 : stage);
        QCOMPARE(kit.sounds,
                 hit ? std::vector<std::string>{} : std::vector<std::string>{"NOTIFY.WAV"});
    }

    // What each stage's text names is drawn inside that stage's zone: the child who clicks
    // the firs, a hare, the rowan, the squirrel or its hollow, or the open snow wins the stage.
    void namedPlaceWins_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("x"); // in the glade picture
        QTest::addColumn<int>("y");
        QTest::addColumn<QColor>("drawn"); // the colour of the thing there
        QTest::newRow("1: the firs, top left") << 1 << 95 << 130 << QColor(0x58798C);
        QTest::newRow("2: a hare's ear, bottom left") << 2 << 118 << 490 << QColor(0xF3A5B7);
        QTest::newRow("3: the rowan, middle") << 3 << 241 << 330 << QColor(0x7E6858);
        QTest::newRow("4: the squirrel, top right") << 4 << 412 << 138 << QColor(0xDA6422);
        QTest::newRow("4: the squirrels' hollow, top right") << 4 << 457 << 158 << QColor(0x3B2216);
        QTest::newRow("5: tracks in the snow, bottom right") << 5 << 403 << 525 << QColor(0xA9C0DC);
    }

    void namedPlaceWins()
    {
        QFETCH(int, stage);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QColor, drawn);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.SetDataDir(NOTIFY_WAV_DIR);
        kit.Show(Game());
        PlayTo(kit, stage);
        TControl &glade = kit::Kit::Get(Game(), "image0");
        const int cx = glade.Left() + x;
        const int cy = glade.Top() + y;

        const TColor shown = kit::Kit::PixelAt(Game(), cx, cy);
        // TColor keeps red in its lowest byte, the reverse of the 0xRRGGBB used in the table. A
        // pixel read as 0x8C7958 becomes red 0x58, green 0x79, blue 0x8C, the colour of the first
        // row.
        const QColor seen(int(shown & 0xFF), int(shown >> 8 & 0xFF), int(shown >> 16 & 0xFF));
        // The differences of the three channels are added up, so the limit of 24 is for the whole
        // colour: 8 in each channel passes, 9 in each makes 27 and fails.
        const int off = std::abs(seen.red() - drawn.red()) +
                        std::abs(seen.green() - drawn.green()) +
                        std::abs(seen.blue() - drawn.blue());
        QVERIFY2(off <= 24, qPrintable(QStringLiteral("(%1,%2) shows %3, not %4")
                                           .arg(cx)
                                           .arg(cy)
                                           .arg(seen.name(), drawn.name())));

        // Inside the zone as the window's frame places it on the screen: for the frame this
        // window has, and for title bars up to 40 px high.
        const TPoint client = kit.ClientToScreen(Game(), 0, 0);
        const int frameLeft = client.x - Game().Left();
        const int frameTop = client.y - Game().Top();
        const struct
        {
            // The same inclusive ranges as in zoneBounds_data; a zone that changes has to be
            // changed in both tables.
            int lowX, highX, lowY, highY;
        } zone[] = {{2, 250, 54, 245},
                    {6, 249, 490, 681},
                    {178, 426, 266, 485},
                    {318, 566, 106, 274},
                    {274, 572, 466, 702}};
        const auto &z = zone[stage - 1];
        // A higher title bar pushes the picture down inside the window while the zone stays fixed
        // to the outer corner. If the glade lies at the client origin, a 40 px top takes the first
        // row's y from 130 to 170, still within 54 to 245.
        for (const int top : {frameTop, 40}) {
            const int wx = cx + frameLeft;
            const int wy = cy + top;
            QVERIFY2(z.lowX <= wx && wx <= z.highX && z.lowY <= wy && wy <= z.highY,
                     qPrintable(QStringLiteral("(%1,%2) lies outside the zone with a %3 px top")
                                    .arg(wx)
                                    .arg(wy)
                                    .arg(top)));
        }

        // A plain click on the thing itself, so the overlay showing at this stage must not cover
        // it; otherwise the click would be swallowed and the stage would stay.
        kit.ClickAt(Game(), cx, cy);
        QCOMPARE(StoryStage, stage + 1);
        QVERIFY(kit.sounds.empty());
    }

    // The zones hang on the window's outer corner, not on its client area.
    void zonesFollowTheOuterCorner()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.SetDataDir(NOTIFY_WAV_DIR);
        kit.Show(Game());
        // The test proves something only if the frame has a width and a height; with none, the
        // outer corner and the client corner would be the same point.
        QVERIFY(Game().Left() != kit.ClientToScreen(Game(), 0, 0).x);
        QVERIFY(Game().Top() != kit.ClientToScreen(Game(), 0, 0).y);
        // One pixel past the right edge, 250, so it must miss. Measured from the client area it
        // would be smaller by the frame's width and would wrongly hit.
        ClickWindowPoint(kit, Game(), 251, 150);
        QCOMPARE(StoryStage, 1);
        QCOMPARE(kit.sounds.size(), std::size_t(1));
        ClickWindowPoint(kit, Game(), 250, 150);
        QCOMPARE(StoryStage, 2);

        Game().SetPosition(Game().Left() + 37, Game().Top() + 23);
        kit::Kit::Process();
        // One pixel right of the second zone, whose last column is 249. The click at (249, 490)
        // below is that zone's top right corner and hits, so the zone has moved along with the
        // window.
        ClickWindowPoint(kit, Game(), 250, 500);
        QCOMPARE(StoryStage, 2);
        QCOMPARE(kit.sounds.size(), std::size_t(2));
        ClickWindowPoint(kit, Game(), 249, 490);
        QCOMPARE(StoryStage, 3);
    }

    void missPlaysTheSoundOnly()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.SetDataDir(NOTIFY_WAV_DIR);
        kit.Show(Game());
        // The hares' corner is the next stage's place, not this one's.
        ClickWindowPoint(kit, Game(), kZoneCentre[1].x, kZoneCentre[1].y);
        // This point lies in none of the five zones: it is right of the first three, and above the
        // fourth, which begins at y 106, and the fifth.
        ClickWindowPoint(kit, Game(), 500, 100);
        QCOMPARE(kit.sounds, (std::vector<std::string>{"NOTIFY.WAV", "NOTIFY.WAV"}));
        QCOMPARE(StoryStage, 1);
        QCOMPARE(VisibleMemos(), std::vector<std::string>{"Memo1"});
        QVERIFY(VisibleOverlays().empty());
        QVERIFY(kit.sleeps.empty());
        QVERIFY(kit.messages.empty());
        QCOMPARE(FontColorOf("Label1"), ColorToRGB(clWindowText));
    }

    void overlaySwallowsClicks_data()
    {
        // Each row names the stage at which its overlay is on show. Stage 3 has no row because no
        // overlay is visible then.
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("overlay");
        QTest::newRow("cub at home") << 2 << "image1";
        QTest::newRow("wolf") << 4 << "image2";
        QTest::newRow("squirrels") << 5 << "image3";
        QTest::newRow("railway, finished") << 6 << "image4";
    }

    void overlaySwallowsClicks()
    {
        QFETCH(int, stage);
        QFETCH(QString, overlay);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.SetDataDir(NOTIFY_WAV_DIR);
        kit.Show(Game());
        PlayTo(kit, stage);
        // The click lands on the overlay and doesn't reach the glade, so it counts neither as a
        // hit nor as a miss, and not even the sound of a miss is played.
        kit.Click(Game(), overlay.toStdString());
        QCOMPARE(StoryStage, stage);
        QVERIFY(kit.sounds.empty());
        QVERIFY(kit.sleeps.empty());
        QVERIFY(kit.messages.empty());
    }

    void soundMissing()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        // A directory without NOTIFY.WAV makes the sound fail to open. It must live as long as the
        // clicks that look in it, because its destructor removes it.
        QTemporaryDir empty;
        kit.SetDataDir(empty.path().toStdString());
        kit.Show(Game());
        ClickWindowPoint(kit, Game(), 500, 100);
        QCOMPARE(kit.messages.size(), std::size_t(1));
        QCOMPARE(kit.messages[0].kind, std::string("Error"));
        QCOMPARE(kit.messages[0].text,
                 std::string("Не удалось открыть звук «NOTIFY.WAV»: файл не найден."));
        QVERIFY(kit.sounds.empty());
        QCOMPARE(StoryStage, 1);
        QCOMPARE(VisibleMemos(), std::vector<std::string>{"Memo1"});
        QVERIFY(VisibleOverlays().empty());
        // The story goes on as before.
        ClickWindowPoint(kit, Game(), kZoneCentre[0].x, kZoneCentre[0].y);
        QCOMPARE(StoryStage, 2);
    }

    // --- the reveal

    void revealSteps_data()
    {
        // The overlays are the complete set visible after the hit, so the empty list for the hares
        // also demands that the cub's picture has gone. Stage 5 isn't here because it ends with a
        // long pause and a message instead of a fade.
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QStringList>("overlays");
        QTest::newRow("house found") << 1 << "Memo2" << QStringList{"image1"};
        QTest::newRow("hares found") << 2 << "Memo3" << QStringList{};
        QTest::newRow("wolf met") << 3 << "Memo4" << QStringList{"image2"};
        QTest::newRow("squirrels met") << 4 << "Memo5" << QStringList{"image3"};
    }

    void revealSteps()
    {
        QFETCH(int, stage);
        QFETCH(QString, memo);
        QFETCH(QStringList, overlays);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.Show(Game());
        PlayTo(kit, stage);
        std::vector<std::string> wanted;
        for (const QString &o : overlays)
            wanted.push_back(o.toStdString());
        const std::string name = memo.toStdString();

        std::vector<TColor> memoColors;
        std::vector<int> stages;
        TColor headingDuringFlash = 0;
        bool picturesFirst = true;
        // Called during every wait of the reveal, which makes the states in between visible to the
        // test. The length tells the steps apart: 50 ms is a step of the fade, 500 ms the red
        // heading.
        kit.whileSleeping = [&](unsigned ms) {
            stages.push_back(StoryStage);
            if (ms == 500) {
                headingDuringFlash = FontColorOf("Label1");
                QCOMPARE(FontColorOf(name), RGB(0x11, 0x11, 0x11));
                return;
            }
            memoColors.push_back(FontColorOf(name));
            // Once false it stays false, so the memo and the right overlays must be showing from
            // the first grey to the last.
            picturesFirst = picturesFirst && Shown(name) && VisibleOverlays() == wanted;
        };
        ClickGladeWithPointer(kit, kZoneCentre[stage - 1].x, kZoneCentre[stage - 1].y);

        QCOMPARE(kit.sleeps, RevealSleeps());
        std::vector<TColor> greys;
        for (int g = 0xEE; g >= 0x22; g -= 0x11)
            greys.push_back(RGB(g, g, g));
        QCOMPARE(memoColors, greys);
        QVERIFY(picturesFirst);
        // The stage keeps its old value through all 13 steps of the fade and has moved on by the
        // time of the red heading. A click handled during the fade therefore still meets the old
        // stage.
        std::vector<int> wantedStages(13, stage);
        wantedStages.push_back(stage + 1);
        QCOMPARE(stages, wantedStages);
        QCOMPARE(headingDuringFlash, ColorToRGB(clRed));
        QCOMPARE(FontColorOf("Label1"), ColorToRGB(clBlack));
        QCOMPARE(FontColorOf(name), RGB(0x11, 0x11, 0x11));
        QCOMPARE(StoryStage, stage + 1);
        QCOMPARE(VisibleOverlays(), wanted);
        // Paragraphs pile up and are not replaced: after the hit at stage 1 both Memo1 and Memo2
        // show, with the new one last.
        QCOMPARE(VisibleMemos().size(), std::size_t(stage + 1));
        QCOMPARE(VisibleMemos().back(), name);
        QVERIFY(kit.sounds.empty());
    }

    void finalStage()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.SetDataDir(NOTIFY_WAV_DIR);
        kit.Show(*app.MainForm());
        bool pausedWithPicture = false;
        // Also runs for the waits inside PlayTo, but each call overwrites the flag, so the value
        // left is that of the final 3000 ms pause: picture drawn, stage already 6, message not yet
        // shown.
        kit.whileSleeping = [&](unsigned) {
            pausedWithPicture = Shown("image4") && StoryStage == 6 && kit.messages.empty();
        };
        kit.WhenShown(
            {[&](TForm &form) {
                 PlayTo(kit, 5);
                 ClickWindowPoint(kit, form, kZoneCentre[4].x, kZoneCentre[4].y);
                 QCOMPARE(kit.sleeps, std::vector<unsigned>{3000});
                 QVERIFY(pausedWithPicture);
                 QVERIFY(form.Visible());
                 kit.CloseBox(form);
             },
             [&](TForm &form) {
                 // Finished: shown as it was left, and the glade no longer answers.
                 QCOMPARE(VisibleMemos().size(), std::size_t(5));
                 QCOMPARE(VisibleOverlays(), (std::vector<std::string>{"image3", "image4"}));
                 // One click with the pointer on the glade and one with it in the fifth zone.
                 // Neither may add a sound, a wait or a message, which the totals after both
                 // visits confirm.
                 kit.ClickAt(form, kBareGladeX, kBareGladeY);
                 ClickGladeWithPointer(kit, kZoneCentre[4].x, kZoneCentre[4].y);
                 kit.CloseBox(form);
             }});
        kit.Click(*app.MainForm(), "SpeedButton1");
        kit.Click(*app.MainForm(), "SpeedButton1");
        QCOMPARE(StoryStage, 6);
        QCOMPARE(kit.messages.size(), std::size_t(1));
        QCOMPARE(kit.messages[0].text, kFinal);
        QCOMPARE(kit.messages[0].kind, std::string());
        QCOMPARE(kit.messages[0].title, app.Title());
        QVERIFY(kit.sounds.empty());
        // The pause appears once although the window was opened twice, so reopening does not
        // replay the ending.
        QCOMPARE(kit.sleeps, std::vector<unsigned>{3000});
    }

    void reopenedWindowContinues()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.SetDataDir(NOTIFY_WAV_DIR);
        kit.Show(*app.MainForm());
        kit.WhenShown(
            {[&](TForm &form) {
                 PlayTo(kit, 3);
                 kit.CloseBox(form);
             },
             [&](TForm &form) {
                 QCOMPARE(VisibleMemos(), (std::vector<std::string>{"Memo1", "Memo2", "Memo3"}));
                 QVERIFY(VisibleOverlays().empty());
                 // The hares' place belongs to stage 2 and is a miss at stage 3. It accounts for
                 // the single sound expected at the end, as PlayTo had emptied the list before.
                 ClickWindowPoint(kit, form, kZoneCentre[1].x, kZoneCentre[1].y);
                 QCOMPARE(StoryStage, 3);
                 ClickWindowPoint(kit, form, kZoneCentre[2].x, kZoneCentre[2].y);
                 QCOMPARE(StoryStage, 4);
                 kit.CloseBox(form);
             }});
        kit.Click(*app.MainForm(), "SpeedButton1");
        kit.Click(*app.MainForm(), "SpeedButton1");
        QCOMPARE(kit.sounds, std::vector<std::string>{"NOTIFY.WAV"});
        QCOMPARE(kit.shownCaptions, (std::vector<std::string>{"Бурундей", "Бурундей"}));
    }

    // Clicks anywhere, now and then on the awaited place: what shows always matches the stage.
    void randomClicksKeepTheStateTable()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.SetDataDir(NOTIFY_WAV_DIR);
        kit.Show(Game());
        const std::vector<std::vector<std::string>> memos = {
            {"Memo1"},
            {"Memo1", "Memo2"},
            {"Memo1", "Memo2", "Memo3"},
            {"Memo1", "Memo2", "Memo3", "Memo4"},
            {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5"},
            {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5"}};
        // Both tables are indexed by StoryStage - 1. The last step adds image4 on top of image3
        // and no new memo, so the last two rows of the memo table are equal.
        const std::vector<std::vector<std::string>> overlays = {
            {}, {"image1"}, {}, {"image2"}, {"image3"}, {"image3", "image4"}};
        // The fixed seed makes each run draw the same sequence of clicks, so a failure can be
        // repeated.
        std::mt19937 random(20240607);
        std::uniform_int_distribution<int> x(0, Game().ClientWidth() - 1);
        std::uniform_int_distribution<int> y(0, Game().ClientHeight() - 1);
        int last = StoryStage;
        for (int i = 0; i < 400; ++i) {
            // True at i = 69, 139, 209, 279 and 349: five aimed clicks in 400, one for each step
            // from stage 1 to 6. The limit on StoryStage keeps the index inside kZoneCentre once
            // the story is finished.
            if (i % 70 == 69 && StoryStage <= 5)
                ClickWindowPoint(kit, Game(), kZoneCentre[StoryStage - 1].x,
                                 kZoneCentre[StoryStage - 1].y);
            else
                kit.ClickAt(Game(), x(random), y(random));
            QVERIFY(StoryStage == last || StoryStage == last + 1);
            last = StoryStage;
            QCOMPARE(VisibleMemos(), memos[std::size_t(StoryStage - 1)]);
            QCOMPARE(VisibleOverlays(), overlays[std::size_t(StoryStage - 1)]);
            // The closing message comes with stage 6 and must not come again, however many clicks
            // follow.
            QCOMPARE(kit.messages.size(), std::size_t(StoryStage == 6 ? 1 : 0));
        }
        QCOMPARE(StoryStage, 6);
    }

    // --- clicks while the story is being told

    void secondHitDuringFadeIsDropped()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.SetDataDir(NOTIFY_WAV_DIR);
        kit.Show(Game());
        PlayTo(kit, 2);
        // Made during the first wait and handled at the next processing point, while the
        // stage has not moved on yet; the pointer stays in the hares' corner.
        kit.whileSleeping = [&](unsigned) {
            if (kit.sleeps.size() == 1)
                kit.PostClickAt(Game(), kBareGladeX, kBareGladeY);
        };
        ClickGladeWithPointer(kit, kZoneCentre[1].x, kZoneCentre[1].y);
        // Handles whatever is still queued, so that a posted click left waiting would take effect
        // before the checks and not escape them.
        kit::Kit::Process();
        QCOMPARE(StoryStage, 3);
        QCOMPARE(VisibleMemos(), (std::vector<std::string>{"Memo1", "Memo2", "Memo3"}));
        QCOMPARE(kit.sleeps, RevealSleeps());
        // Had the second click been held back until stage 3, the pointer in the hares' corner
        // would have made it a miss and played the sound. Silence shows that it was dropped.
        QVERIFY(kit.sounds.empty());
    }

    void secondHitBeforeTheFinalPauseIsDropped()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.Show(Game());
        PlayTo(kit, 5);
        // Two clicks queued at once: the second comes in while the railway picture is
        // being drawn, before the stage has moved on.
        kit.SetCursorPos(ScreenOf(Game(), kZoneCentre[4].x, kZoneCentre[4].y).x,
                         ScreenOf(Game(), kZoneCentre[4].x, kZoneCentre[4].y).y);
        kit.PostClickAt(Game(), kBareGladeX, kBareGladeY);
        kit.PostClickAt(Game(), kBareGladeX, kBareGladeY);
        // Both clicks are delivered from this one call, the second while the first is still being
        // handled. One message and one 3000 ms wait show that the ending ran once.
        kit::Kit::Process();
        QCOMPARE(StoryStage, 6);
        QCOMPARE(kit.messages.size(), std::size_t(1));
        QCOMPARE(kit.sleeps, std::vector<unsigned>{3000});
    }

    void closingDuringFadeKeepsTheStage()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.Show(*app.MainForm());
        kit.whileSleeping = [&](unsigned) {
            // The kit has already counted the wait when it calls the hook, so this closes the
            // window during the fifth step of the fade, with eight steps and the red heading still
            // to come.
            if (kit.sleeps.size() == 5)
                kit.CloseBox(Game());
        };
        kit.WhenShown(
            {[&](TForm &) { ClickGladeWithPointer(kit, kZoneCentre[0].x, kZoneCentre[0].y); },
             [&](TForm &form) {
                 QCOMPARE(VisibleMemos(), (std::vector<std::string>{"Memo1", "Memo2"}));
                 QCOMPARE(VisibleOverlays(), std::vector<std::string>{"image1"});
                 kit.CloseBox(form);
             }});
        kit.Click(*app.MainForm(), "SpeedButton1");
        QVERIFY(!Game().Visible());
        QCOMPARE(StoryStage, 2);
        // The full list of 14 waits shows that the reveal runs to its end after the window has
        // closed, leaving the final text colours and the new stage for the next opening.
        QCOMPARE(kit.sleeps, RevealSleeps());
        QCOMPARE(FontColorOf("Memo2"), RGB(0x11, 0x11, 0x11));
        QCOMPARE(FontColorOf("Label1"), ColorToRGB(clBlack));
        kit.whileSleeping = nullptr;
        kit.Click(*app.MainForm(), "SpeedButton1");
        QCOMPARE(kit.shownCaptions.size(), std::size_t(2));
    }
};

// The generated moc code is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(StoryGameTest)
#include "storygame_test.moc"
