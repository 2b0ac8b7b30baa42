/*
 * Lets the monkey loose on a two-window program with one planted fault and checks that its report
 * names the fault and can be replayed. Each data row keeps one fault and disarms the other, so a
 * report has one possible cause. The first run uses the seed and step limit given in the code; the
 * second gets its step count from the first report, through MONKEY_STEPS.
 */
#include "monkey.h"

#include <QTest>

using namespace vcl;

// A small program with faults the monkey must find: the second window's button counts up
// past what may hold, and its label hides every window for good.
namespace {

// Outlives the application of a run, so each start must zero it: the replay would otherwise begin
// at the 4 where the first run stopped.
int Presses = 0;

class TFaultyTask : public TForm
{
public:
    TFaultyTask()
    {
        SetName("FaultyTask");
        SetClientSize(200, 100);
        Button1 = Make<TButton>(this, "Button1");
        Button1->SetBounds(10, 10, 80, 80);
        Button1->OnClick = [](TObject *) {
            ++Presses;
        };
        Label1 = Make<TLabel>(this, "Label1");
        Label1->SetBounds(110, 10, 80, 80);
        Label1->SetCaption("Выход");
        // Closing this window alone would lead back to the main form that opened it with
        // ShowModal, so that one is hidden first.
        Label1->OnClick = [this](TObject *) {
            Application->MainForm()->Hide();
            Close();
        };
    }
    TButton *Button1;
    TLabel *Label1;
};

class TFaultyMain : public TForm
{
public:
    TFaultyMain()
    {
        SetName("FaultyMain");
        SetClientSize(200, 100);
        Button1 = Make<TButton>(this, "Button1");
        Button1->SetBounds(10, 10, 180, 80);
        Button1->OnClick = [](TObject *) {
            Application->Form<TFaultyTask>().ShowModal();
        };
    }
    TButton *Button1;
};

} // namespace

class MonkeyMachineryTest : public QObject
{
    Q_OBJECT
private slots:
    // Each fault is reported with the seed and the step, and that seed and step replay
    // it to the same report.
    void findsAndReplays_data()
    {
        QTest::addColumn<bool>("countFault");
        QTest::addColumn<QString>("report");
        QTest::newRow("a counter out of range") << true << "Presses is 4";
        QTest::newRow("no window left") << false << "no window is shown";
    }
    void findsAndReplays()
    {
        QFETCH(bool, countFault);
        QFETCH(QString, report);
        const auto play = [countFault] {
            kit::Monkey monkey(7, 20000);
            monkey.start = [countFault](TApplication &app) {
                Presses = 0;
                app.CreateForm<TFaultyMain>();
                auto *task = app.CreateForm<TFaultyTask>();
                // With the count fault the label goes dead, so the windows cannot vanish before
                // the fourth press; without it the button goes dead, Presses stays 0 and the check
                // stays silent.
                if (countFault)
                    task->Label1->OnClick = nullptr;
                else
                    task->Button1->OnClick = nullptr;
            };
            monkey.check = [](const kit::MonkeyStep &) -> std::string {
                return Presses > 3 ? "Presses is " + std::to_string(Presses) : std::string();
            };
            return monkey.Run();
        };
        qunsetenv("MONKEY_SEED");
        qunsetenv("MONKEY_STEPS");
        const std::string first = play();
        QVERIFY2(QString::fromStdString(first).contains(report), first.c_str());
        const std::size_t replay = first.find("MONKEY_SEED=7 MONKEY_STEPS=");
        QVERIFY2(replay != std::string::npos, first.c_str());
        // The step count must be the last thing in the report: from "MONKEY_SEED=7
        // MONKEY_STEPS=52" the text after the last equals sign, "52", is passed on.
        qputenv("MONKEY_STEPS", QByteArray::fromStdString(first.substr(first.rfind('=') + 1)));
        QCOMPARE(QString::fromStdString(play()), QString::fromStdString(first));
        qunsetenv("MONKEY_STEPS");
    }
};

QTEST_MAIN(MonkeyMachineryTest)
#include "monkey_test.moc"
