/*
 * Plays the whole program at random from a fixed seed and fails on the first broken rule about
 * MistakeCount. The start callback puts the count and the test's own memory of the score screen
 * back to their first state, and the check callback compares that memory with what is visible
 * after a step. Afterwards the test makes sure that the run reached the eleven windows and the
 * score screen's OK, and prints what it met.
 */
#include "Unit9.h"
#include "menu.h"
#include "monkey.h"
#include "program.h"

#include <QTest>

#include <map>

using namespace vcl;

// A hundred thousand random child actions over the menu, the About box, both series and
// the score screen, with the counter checked after each.
class MonkeyTest : public QObject
{
    Q_OBJECT
private slots:
    void randomPlay()
    {
        kit::Monkey monkey(1, 100000);
        bool scoreShown = false;
        int okPressed = 0;
        int mostMistakes = 0;
        std::map<std::string, int> boxes;
        monkey.start = [&](TApplication &app) {
            MistakeCount = 0; // as in a new process
            scoreShown = false;
            StartProgram(app);
        };
        monkey.check = [&](const kit::MonkeyStep &step) -> std::string {
            mostMistakes = std::max(mostMistakes, int(MistakeCount));
            for (const auto &message : monkey.Driver().messages)
                ++boxes[Copy(message.text, 1, 30)];
            if (MistakeCount > 15)
                return "MistakeCount is " + IntToStr(MistakeCount);
            const bool shown = Application->Form<TForm9>().Visible();
            const bool leftByClose = step.closeBox && step.form == "Form9";
            // The OK is inferred: the score screen was visible after the previous step, is gone
            // now, and its close box was not what this step used. The close box is set apart
            // because it may leave a count above 0.
            const bool leftByOk = scoreShown && !shown && !leftByClose;
            scoreShown = shown;
            okPressed += leftByOk ? 1 : 0;
            if (leftByOk && MistakeCount != 0)
                return "the score screen's OK left MistakeCount at " + IntToStr(MistakeCount);
            return {};
        };
        const std::string failure = monkey.Run();
        QVERIFY2(failure.empty(), failure.c_str());
        for (const char *name : {"FormMenu", "FormAbout", "Form1", "Form2", "Form3", "Form4",
                                 "Form5", "Form6", "Form7", "Form8", "Form9"})
            QVERIFY2(monkey.FormsSeen().count(name) == 1, name);
        // Without one such press the rule about a zero count would have passed untested.
        QVERIFY(okPressed > 0);
        std::fprintf(stderr, "score screen left by its OK %d times; at most %d mistakes\n",
                     okPressed, mostMistakes);
        for (const auto &[text, count] : boxes)
            std::fprintf(stderr, "  %d x %s\n", count, text.c_str());
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
