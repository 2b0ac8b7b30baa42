#include "monkey.h"
#include "program.h"
#include "uMain.h"

#include <QTest>

using namespace vcl;

// A hundred thousand random child actions over the start window, the row of tasks and the
// grade screen, with the counter checked after each.
class MonkeyTest : public QObject
{
    Q_OBJECT
private slots:
    void randomPlay()
    {
        kit::Monkey monkey(1, 100000);
        monkey.start = [](TApplication &app) {
            StartProgram(app);
        };
        monkey.check = [](const kit::MonkeyStep &) -> std::string {
            if (SolvedCount < 0 || SolvedCount > 7)
                return "SolvedCount is " + IntToStr(SolvedCount);
            return {};
        };
        const std::string failure = monkey.Run();
        QVERIFY2(failure.empty(), failure.c_str());
        for (const char *name :
             {"foMain", "Form1", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "Form8"})
            QVERIFY2(monkey.FormsSeen().count(name) == 1, name);
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
