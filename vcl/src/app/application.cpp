#include "accessible/accessible.h"
#include "app/commandline.h"
#include "app/display.h"
#include "app/look.h"
#include "core/convert.h"
#include "form/pointer.h"
#include "scale/scale.h"
#include "scale/screenpoint.h"
#include "switch/options.h"

#include <QApplication>
#include <QFileInfo>

#include <stdexcept>
#include <string>

namespace vcl {

TApplication *Application = nullptr;
namespace {
TMouse theMouse;
} // namespace
TMouse *Mouse = &theMouse;

// Qt reads its own options (-reverse, -style, -platform ...) from the command line, and the
// programs take none: Qt gets the program's name alone, kept here as long as Qt lives.
struct TApplication::QtApp
{
    explicit QtApp(const char *programName)
        : name(programName != nullptr && *programName != '\0' ? programName : "vcl")
    {}
    std::string name;
    bool fromMain = false; // started by a program's main, whose windows fit the screen
    int argc = 1;
    char *argv[2] = {name.data(), nullptr};
    std::unique_ptr<QApplication> app;
};

TApplication::TApplication(int &argc, char **argv)
    : TApplication(detail::ProgramName(argc, argv))
{
    m_qt->fromMain = true;
}

TApplication::TApplication()
    : TApplication(static_cast<const char *>(nullptr))
{}

TApplication::TApplication(const char *programName)
    : m_qt(std::make_unique<QtApp>(programName))
{
    if (QApplication::instance() == nullptr) {
        detail::TakeUserScale(m_qt->argv[0]);
        m_qt->app = detail::StartOnDisplay(m_qt->argc, m_qt->argv);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    detail::ApplyLook();
    detail::InstallAccessibility();
    detail::StartSwitching();
    Application = this;
}

TApplication::~TApplication()
{
    detail::StopSwitching();
    while (!m_forms.empty())
        m_forms.pop_back();
    if (Application == this)
        Application = nullptr;
}

String TApplication::Title() const
{
    if (!m_title.empty())
        return m_title;
    return detail::FromQ(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void TApplication::AddForm(std::unique_ptr<TForm> form)
{
    m_forms.push_back(std::move(form));
}

TForm &TApplication::MissingForm() const
{
    throw std::logic_error("no such form has been created");
}

int TApplication::Run()
{
    if (m_terminated || m_forms.empty())
        return 0;
    if (m_qt->fromMain) {
        QSize largest;
        for (const auto &form : m_forms)
            largest = largest.expandedTo({form->ClientWidth(), form->ClientHeight()});
        detail::FitToScreen(largest);
    }
    m_forms.front()->Show();
    m_running = true;
    const int code = QApplication::exec();
    m_running = false;
    return code;
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate()
{
    m_terminated = true;
    // Only a running loop may be told to quit: outside one Qt would keep the request.
    if (m_running)
        QCoreApplication::exit(0);
}

TPoint TMouse::CursorPos() const
{
    if (const QPoint *key = detail::KeyboardPointer())
        return {key->x(), key->y()};
    const QPoint p = detail::ToUnits(detail::PointerOnScreen());
    return {p.x(), p.y()};
}

} // namespace vcl
