#include "monkey.h"
#include "program.h"
#include "uGame1.h"

#include <QTest>

using namespace vcl;

// A hundred thousand random child actions over the start window, the story and the
// capture window, with the story's stage checked after each.
class MonkeyTest : public QObject
{
    Q_OBJECT
private slots:
    void randomPlay()
    {
        kit::Monkey monkey(1, 100000);
        monkey.Driver().SetDataDir(NOTIFY_WAV_DIR);
        std::int32_t furthest = 0;
        monkey.start = [](TApplication &app) {
            StartProgram(app);
        };
        monkey.check = [&](const kit::MonkeyStep &) -> std::string {
            if (StoryStage < 1 || StoryStage > 6)
                return "StoryStage is " + IntToStr(StoryStage);
            furthest = std::max(furthest, StoryStage);
            return {};
        };
        const std::string failure = monkey.Run();
        QVERIFY2(failure.empty(), failure.c_str());
        for (const char *name : {"foMain", "foGame1", "foGame2"})
            QVERIFY2(monkey.FormsSeen().count(name) == 1, name);
        QCOMPARE(furthest, 6); // the whole story was played
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
