#include "accessible.h"
#include "private.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDirIterator>
#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace vcl {

TApplication *Application = nullptr;
namespace {
TMouse theMouse;
// The drawings of the icon SetIcon named, by size, until the windows have them.
std::map<int, QString> dueIcon;
bool dueIconPosted = false;
} // namespace
TMouse *Mouse = &theMouse;

namespace detail {

QWidget *BlockedWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    TForm *main = Application != nullptr ? Application->MainForm() : nullptr;
    return main != nullptr && main->Visible() ? &main->Window() : nullptr;
}

TMouseButton ToButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

TShiftState ToShift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

void ApplyLook()
{
    // One light look whatever the desktop theme, so text never turns white on yellow.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette;
    const QColor face(240, 240, 240);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, face);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, Qt::gray);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, QColor(105, 105, 105));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    QApplication::setPalette(palette);
}

// ---- FormWindow

FormWindow::FormWindow(TForm &owner)
    : QWidget(nullptr)
    , form(owner)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

const std::vector<TGraphicControl *> &FormWindow::GraphicControls() const
{
    for (; m_scanned < form.ComponentCount(); ++m_scanned)
        if (auto *control = dynamic_cast<TGraphicControl *>(form.Components(m_scanned)))
            m_graphics.push_back(control);
    return m_graphics;
}

TControl *FormWindow::ControlAt(QPoint point) const
{
    const std::vector<TGraphicControl *> &controls = GraphicControls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        TGraphicControl *control = *it;
        if (control->Visible() && control->BoundsRect().Contains(point.x(), point.y()) &&
            control->HitTest(point.x() - control->Left(), point.y() - control->Top()))
            return control;
    }
    return nullptr;
}

void FormWindow::paintEvent(QPaintEvent *event)
{
    if (!dueIcon.empty() && !std::exchange(dueIconPosted, true))
        QMetaObject::invokeMethod(qApp, &ApplyDueIcon, Qt::QueuedConnection);
    // A caret blinking in an edit asks for the window beneath it too, but the edit paints all
    // of its rectangle but the rounded corners (three pixels along each side of a corner).
    QRegion dirty = event->region();
    const QRect asked = dirty.boundingRect();
    for (QObject *child : children())
        if (auto *edit = qobject_cast<QLineEdit *>(child);
            edit != nullptr && edit->isVisible() && edit->geometry().intersects(asked)) {
            const QRect r = edit->geometry();
            dirty -= QRegion(r.adjusted(0, 3, 0, -3)) + r.adjusted(3, 0, -3, 0) +
                     r.adjusted(1, 1, -1, -1);
        }
    if (dirty.isEmpty())
        return;
    QPainter painter(this);
    painter.setClipRegion(dirty);
    painter.fillRect(dirty.boundingRect(), ToQColor(form.Color()));
    for (TGraphicControl *control : GraphicControls()) {
        if (!control->Visible())
            continue;
        const QRect bounds = ToQRect(control->BoundsRect());
        if (!dirty.intersects(bounds))
            continue;
        painter.save();
        painter.setClipRegion(dirty.intersected(bounds));
        painter.translate(bounds.topLeft());
        PaintContext context(painter, *this, QRect(QPoint(0, 0), bounds.size()));
        control->Paint(context);
        painter.restore();
    }
    PaintKeyboard(painter);
}

void FormWindow::SetHover(TControl *control)
{
    if (control == m_hover)
        return;
    TControl *old = m_hover;
    m_hover = control;
    if (old != nullptr) {
        if (auto *button = dynamic_cast<TSpeedButton *>(old))
            button->SetHot(false);
        if (old->OnMouseLeave)
            old->OnMouseLeave(old);
    }
    if (control != nullptr) {
        if (auto *button = dynamic_cast<TSpeedButton *>(control))
            button->SetHot(true);
        if (control->OnMouseEnter)
            control->OnMouseEnter(control);
    }
}

void FormWindow::PointerOnto(TWinControl &control)
{
    if (m_capture == nullptr)
        SetHover(&control);
}

void FormWindow::Press(QMouseEvent *event)
{
    const RealPointer pointer;
    MouseTakesOver();
    const QPoint p = event->position().toPoint();
    const TMouseButton button = ToButton(event->button());
    const TShiftState shift =
        ToShift(event->modifiers(), event->buttons()) |
        (event->type() == QEvent::MouseButtonDblClick ? TShiftState(ssDouble) : TShiftState(0));
    // The button holding the capture cannot go down again before it came up.
    if (m_capture != nullptr && event->button() == m_captureButton)
        EndLostCapture(event);
    TControl *control = m_capture != nullptr ? m_capture : ControlAt(p);
    if (control == nullptr) {
        if (form.OnMouseDown)
            form.OnMouseDown(&form, button, shift, p.x(), p.y());
        return;
    }
    if (m_capture == nullptr)
        m_captureButton = event->button();
    m_capture = control;
    if (auto *speed = dynamic_cast<TSpeedButton *>(control); speed != nullptr && button == mbLeft)
        speed->SetDown(true);
    if (control->OnMouseDown)
        control->OnMouseDown(control, button, shift, p.x() - control->Left(),
                             p.y() - control->Top());
}

// A release that never came here (the pointer back from outside the window, the release lost
// on the way) ends the capture as the release would have: the control hears it, with no click.
void FormWindow::EndLostCapture(QMouseEvent *event)
{
    TControl *control = m_capture;
    m_capture = nullptr;
    if (auto *speed = dynamic_cast<TSpeedButton *>(control))
        speed->SetDown(false);
    const QPoint p = event->position().toPoint();
    if (control->OnMouseUp)
        control->OnMouseUp(control, ToButton(m_captureButton),
                           ToShift(event->modifiers(), event->buttons() & ~m_captureButton),
                           p.x() - control->Left(), p.y() - control->Top());
}

void FormWindow::mousePressEvent(QMouseEvent *event)
{
    Press(event);
}

// A quick second click is a click like any other for a child.
void FormWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    Press(event);
}

void FormWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    const TShiftState shift = ToShift(event->modifiers(), event->buttons());
    if (m_capture != nullptr && !(event->buttons() & m_captureButton))
        EndLostCapture(event);
    if (m_capture != nullptr) {
        TControl *control = m_capture;
        if (auto *speed = dynamic_cast<TSpeedButton *>(control))
            speed->SetDown((event->buttons() & Qt::LeftButton) &&
                           control->BoundsRect().Contains(p.x(), p.y()));
        if (control->OnMouseMove)
            control->OnMouseMove(control, shift, p.x() - control->Left(), p.y() - control->Top());
        return;
    }
    TControl *control = ControlAt(p);
    SetHover(control);
    if (control != nullptr) {
        if (control->OnMouseMove)
            control->OnMouseMove(control, shift, p.x() - control->Left(), p.y() - control->Top());
    } else if (form.OnMouseMove) {
        form.OnMouseMove(&form, shift, p.x(), p.y());
    }
}

void FormWindow::mouseReleaseEvent(QMouseEvent *event)
{
    const RealPointer pointer;
    const QPoint p = event->position().toPoint();
    const TMouseButton button = ToButton(event->button());
    const TShiftState shift = ToShift(event->modifiers(), event->buttons());
    TControl *control = m_capture;
    if (event->buttons() == Qt::NoButton)
        m_capture = nullptr;
    else if (const int held = event->buttons().toInt(); !(held & m_captureButton))
        m_captureButton = Qt::MouseButton(held & -held); // another button still down holds it
    if (control == nullptr) {
        // As on a control: the click first, then the release.
        if (button == mbLeft && form.OnClick)
            form.OnClick(&form);
        if (form.OnMouseUp)
            form.OnMouseUp(&form, button, shift, p.x(), p.y());
        return;
    }
    if (auto *speed = dynamic_cast<TSpeedButton *>(control))
        speed->SetDown(false);
    // The click comes first, then the release, and only for the left button over the control.
    if (button == mbLeft && control->Visible() && control->BoundsRect().Contains(p.x(), p.y()) &&
        control->OnClick)
        control->OnClick(control);
    if (control->OnMouseUp)
        control->OnMouseUp(control, button, shift, p.x() - control->Left(), p.y() - control->Top());
    if (m_capture == nullptr)
        SetHover(rect().contains(p) ? ControlAt(p) : nullptr);
}

void FormWindow::leaveEvent(QEvent *event)
{
    if (m_capture == nullptr)
        SetHover(nullptr);
    QWidget::leaveEvent(event);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    QWidget::closeEvent(event);
    form.Close();
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The window manager tells the size before the maximised state, so the size is judged
    // once both have come.
    if (m_keptSize.isValid() && size() != m_keptSize)
        QTimer::singleShot(0, this, [this] { KeepSize(); });
    form.Realign();
}

bool FormWindow::event(QEvent *event)
{
    // A modal window opened during a press (a box from OnMouseDown) takes the mouse: the
    // release never comes here, so the press must not hold the mouse any longer.
    if (event->type() == QEvent::WindowBlocked && m_capture != nullptr) {
        if (auto *speed = dynamic_cast<TSpeedButton *>(m_capture))
            speed->SetDown(false);
        m_capture = nullptr;
    }
    if (event->type() == QEvent::WindowActivate)
        CheckPlace();
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        // A control the keyboard carries goes back, its drag ended.
        PutBack();
        m_capture = nullptr;
        // The pointer leaves with the window: a word lit under it goes out now, not when the
        // pointer next crosses it in a later showing.
        SetHover(nullptr);
        if (!loops.empty())
            loops.back()->exit(0);
    }
    return QWidget::event(event);
}

} // namespace detail

// ---- TForm

TForm::TForm()
    : TComponent(nullptr)
    , m_window(std::make_unique<detail::FormWindow>(*this))
{
    m_font.Set("MS Sans Serif", 11);
    m_font.SetOnChange([this] { m_window->update(); });
    m_window->resize(m_clientWidth, m_clientHeight);
    SetBorderStyle(bsSizeable);
}

TForm::~TForm()
{
    m_activeControl = nullptr;
    for (QEventLoop *loop : m_window->loops)
        loop->exit(0);
    // The window's handlers are gone with the window class that bound them.
    m_window->ForgetPointer();
    m_window->hide();
    m_font.SetOnChange({});
}

void TForm::SetCaption(const String &caption)
{
    m_caption = caption;
    m_window->setWindowTitle(detail::ToQ(caption));
}

int TForm::Width() const
{
    if (m_window->isVisible())
        return m_window->frameGeometry().width();
    return m_clientWidth + 2 * detail::kFrameSide;
}

int TForm::Height() const
{
    if (m_window->isVisible())
        return m_window->frameGeometry().height();
    return m_clientHeight + detail::kTitleBar + detail::kFrameSide;
}

void TForm::SetOuterSize(int width, int height)
{
    SetClientSize(width - 2 * detail::kFrameSide, height - detail::kTitleBar - detail::kFrameSide);
}

void TForm::SetClientSize(int width, int height)
{
    m_clientWidth = width;
    m_clientHeight = height;
    // The window manager maximises only a window it may resize: it may grow a fixed one,
    // which takes back any size but its own while not maximised.
    const bool fixed = m_borderStyle != bsSizeable;
    m_window->setMinimumSize(fixed ? width : 0, fixed ? height : 0);
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_window->resize(width, height);
    m_window->SetKeptSize(fixed ? QSize(width, height) : QSize());
    Realign();
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    m_borderStyle = style;
    // The default title-bar buttons, whatever the border: a fixed window is maximised too.
    const Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                  Qt::WindowCloseButtonHint;
    const bool visible = m_window->isVisible();
    m_window->setWindowFlags(flags);
    m_window->ForgetFrame();
    SetClientSize(m_clientWidth, m_clientHeight);
    if (visible)
        m_window->show();
}

void TForm::SetColor(TColor color)
{
    m_color = color;
    m_window->update();
}

bool TForm::Visible() const
{
    return m_window->isVisible();
}

void TForm::SetVisible(bool visible)
{
    if (visible == Visible())
        return;
    if (!visible) {
        m_window->hide();
        return;
    }
    // Fonts resolved and labels measured only now, before the first paint needs them.
    const bool firstShowing = !m_everShown;
    m_everShown = true;
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto *control = dynamic_cast<TWinControl *>(Components(i)); control && firstShowing)
            control->ApplyDueFont();
        if (auto *control = dynamic_cast<TControl *>(Components(i)))
            (void)control->Width();
    }
    // A centred window is centred on every showing, wherever it was left; a designed one
    // starts at its position and stays where it is moved.
    if (m_position == poScreenCenter || firstShowing)
        Place();
    // A modal window is transient for the window it blocks, so that window managers keep it
    // above that window and raise it along; made after the placing, as a shown window is.
    QWidget *blocked = Modal() ? detail::BlockedWindow() : nullptr;
    if (blocked != nullptr || m_window->windowHandle() != nullptr) {
        m_window->winId();
        m_window->windowHandle()->setTransientParent(blocked != nullptr ? blocked->windowHandle()
                                                                        : nullptr);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (firstShowing || m_resetOnShow) {
        // The first showing, and every one of a window reset on showing, puts the focus on
        // the first control in tab order.
        TWinControl *first = nullptr;
        for (int i = 0; i < ComponentCount(); ++i) {
            auto *control = dynamic_cast<TWinControl *>(Components(i));
            if (control != nullptr && control->Visible() && control->Enabled() &&
                control->TabStop() && (first == nullptr || control->TabOrder() < first->TabOrder()))
                first = control;
        }
        // A window with no windowed control to take it gives it to its first painted one.
        if (first != nullptr)
            first->SetFocus();
        else
            m_window->FocusFirst();
    } else if (m_activeControl != nullptr && m_activeControl->Impl().widget) {
        m_activeControl->Impl().widget->setFocus(Qt::ActiveWindowFocusReason);
    } else if (m_window->FocusedGraphic() != nullptr) {
        m_window->FocusGraphic(m_window->FocusedGraphic(), Qt::ActiveWindowFocusReason);
    }
}

int TForm::ShowModal()
{
    if (m_modalDepth > 0 || Visible())
        return 0;
    // Undone however the showing ends, also when a handler throws through the loop.
    struct Modality
    {
        TForm &form;
        ~Modality()
        {
            --form.m_modalDepth;
            form.m_window->setWindowModality(Qt::NonModal);
        }
    };
    struct Loop
    {
        std::vector<QEventLoop *> &loops;
        ~Loop() { loops.pop_back(); }
    };
    // Qt tells the window manager whom a window is transient for only for a dialog's type.
    if (m_window->windowType() != Qt::Dialog)
        m_window->setWindowFlags((m_window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    m_window->setWindowModality(Qt::ApplicationModal);
    ++m_modalDepth;
    const Modality modality{*this};
    SetVisible(true);
    if (OnActivate && Visible())
        OnActivate(this);
    if (Visible()) {
        QEventLoop loop;
        m_window->loops.push_back(&loop);
        const Loop running{m_window->loops};
        loop.exec(QEventLoop::DialogExec);
    }
    return 2;
}

void TForm::Close()
{
    m_window->hide();
    if (Application != nullptr && Application->MainForm() == this)
        Application->Terminate();
}

void TForm::Created()
{
    // Windowed controls take the focus in their tab order.
    std::vector<TWinControl *> windowed;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto *control = dynamic_cast<TWinControl *>(Components(i)))
            windowed.push_back(control);
    std::stable_sort(
        windowed.begin(), windowed.end(),
        [](const TWinControl *a, const TWinControl *b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < windowed.size(); ++i)
        if (windowed[i - 1]->Impl().widget && windowed[i]->Impl().widget)
            QWidget::setTabOrder(windowed[i - 1]->Impl().widget, windowed[i]->Impl().widget);
    // The layout is complete: labels fit their text whichever came first, bounds or
    // caption, and anchors keep the distances of the designed client size.
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto *label = dynamic_cast<TLabel *>(Components(i));
            label != nullptr && label->AutoSize())
            label->SetAutoSize(true);
        if (auto *control = dynamic_cast<TControl *>(Components(i)))
            control->RememberAnchorDistances(m_clientWidth, m_clientHeight);
    }
    m_created = true;
    Realign();
    if (OnCreate)
        OnCreate(this);
}

void TForm::Realign()
{
    // While the constructor lays the controls out, each keeps the bounds it is given;
    // Created() aligns them all at once, in the order of their positions.
    if (!m_created)
        return;
    if (m_window->isVisible() || m_window->testAttribute(Qt::WA_Resized)) {
        m_clientWidth = m_window->width();
        m_clientHeight = m_window->height();
    }
    std::vector<TControl *> tops;
    std::vector<TControl *> bottoms;
    std::vector<TControl *> clients;
    for (int i = 0; i < ComponentCount(); ++i) {
        auto *control = dynamic_cast<TControl *>(Components(i));
        if (control == nullptr)
            continue;
        switch (control->Align()) {
        case TAlign::alTop:
            tops.push_back(control);
            break;
        case TAlign::alBottom:
            bottoms.push_back(control);
            break;
        case TAlign::alClient:
            clients.push_back(control);
            break;
        case TAlign::alNone:
            if (m_created)
                control->ApplyAnchors(m_clientWidth, m_clientHeight);
            break;
        default:
            break;
        }
    }
    // Edge-aligned controls keep the order of their positions, whatever order they
    // were created in: a band laid out under another stays under it.
    std::stable_sort(tops.begin(), tops.end(),
                     [](const TControl *a, const TControl *b) { return a->Top() < b->Top(); });
    std::stable_sort(bottoms.begin(), bottoms.end(), [](const TControl *a, const TControl *b) {
        return a->Top() + a->Height() > b->Top() + b->Height();
    });
    int top = 0;
    for (TControl *control : tops) {
        control->SetBounds(0, top, m_clientWidth, control->Height());
        top += control->Height();
    }
    int bottom = m_clientHeight;
    for (TControl *control : bottoms) {
        bottom -= control->Height();
        control->SetBounds(0, bottom, m_clientWidth, control->Height());
    }
    for (TControl *control : clients)
        control->SetBounds(0, top, m_clientWidth, std::max(0, bottom - top));
}

void TForm::FocusMoved(TWinControl *control, bool byLeftClick)
{
    if (control == m_activeControl)
        return;
    // A windowed control takes the focus from a painted one; none (nullptr) gives it to one.
    if (control != nullptr)
        m_window->DropGraphicFocus();
    TWinControl *old = m_activeControl;
    m_activeControl = control;
    if (old != nullptr && old->OnExit)
        old->OnExit(old);
    if (control == nullptr)
        return;
    if (control->OnEnter)
        control->OnEnter(control);
    if (!byLeftClick)
        if (auto *edit = dynamic_cast<TEdit *>(control))
            edit->SelectAll();
}

void TForm::InvalidateRect(const TRect &rect)
{
    if (rect.right > rect.left && rect.bottom > rect.top)
        m_window->update(detail::ToQRect(rect));
}

// ---- TApplication

// Qt reads its own options (-reverse, -style, -platform ...) from the command line, and the
// programs take none: Qt gets the program's name alone, kept here as long as Qt lives.
struct TApplication::QtApp
{
    explicit QtApp(const char *programName)
        : name(programName != nullptr && *programName != '\0' ? programName : "vcl")
    {}
    std::string name;
    bool fromMain = false; // started by a program's main, which may be started again
    int argc = 1;
    char *argv[2] = {name.data(), nullptr};
    std::unique_ptr<QApplication> app;
};

TApplication::TApplication(int &argc, char **argv)
    : TApplication(argc > 0 ? argv[0] : nullptr)
{
    m_qt->fromMain = true;
}

TApplication::TApplication()
    : TApplication(static_cast<const char *>(nullptr))
{}

TApplication::TApplication(const char *programName)
    : m_qt(std::make_unique<QtApp>(programName))
{
    if (QApplication::instance() == nullptr)
        m_qt->app = std::make_unique<QApplication>(m_qt->argc, m_qt->argv);
    QApplication::setQuitOnLastWindowClosed(false);
    detail::ApplyLook();
    detail::InstallAccessibility();
    Application = this;
}

TApplication::~TApplication()
{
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

namespace {

// A program's icon: one drawing a size. The window system is handed each drawing once at its
// own pixel size, whatever the screen's ratio, and picks the one that fits its place in its
// own pixels; Qt's own engine would hand out each size doubled on a screen scaled to 2, the
// biggest twice and 96 px scaled down, and the 16 px drawing, made on its own pixel grid,
// would be gone.
class DrawnIcon : public QIconEngine
{
public:
    explicit DrawnIcon(std::map<int, QString> files)
        : m_files(std::move(files))
    {}

    // Asked for `size` device pixels at `scale`, as QIcon asks for a size it was told of.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        const QSize logical = (QSizeF(size) / scale).toSize();
        if (logical.width() == logical.height() && m_files.count(logical.width()) != 0)
            return Drawing(logical.width());
        return Covering(size, scale);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        const qreal scale = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, Covering((QSizeF(rect.size()) * scale).toSize(), scale));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto &file : m_files)
            sizes.append(QSize(file.first, file.first));
        return sizes;
    }
    bool isNull() override { return m_files.empty(); }
    QIconEngine *clone() const override { return new DrawnIcon(*this); }

private:
    // The smallest drawing that covers `size` device pixels, scaled down to them.
    QPixmap Covering(QSize size, qreal scale)
    {
        if (m_files.empty() || size.isEmpty())
            return {};
        const auto it = m_files.lower_bound(std::max(size.width(), size.height()));
        QPixmap pixmap = Drawing(it == m_files.end() ? m_files.rbegin()->first : it->first);
        if (pixmap.size() != size)
            pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    QPixmap Drawing(int size)
    {
        QPixmap &pixmap = m_loaded[size];
        if (pixmap.isNull())
            pixmap = QPixmap(m_files.at(size), "png");
        return pixmap;
    }

    std::map<int, QString> m_files; // by width, from the "<w>x<h>" folder each lies in
    std::map<int, QPixmap> m_loaded;
};

} // namespace

// Decoding every size of the icon costs a tenth of the start-up, and the window manager asks for
// it only once the window is up: the windows get it after the first paint.
bool TApplication::SetIcon(const String &name)
{
    std::map<int, QString> files;
    QDirIterator it(QStringLiteral(":/icons/") + detail::ToQ(name), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QStringList size = file.section(u'/', -3, -3).split(u'x');
        if (size.size() == 2 && size[0] == size[1] && size[0].toInt() > 0)
            files.emplace(size[0].toInt(), file);
    }
    QGuiApplication::setDesktopFileName(detail::ToQ(name));
    if (files.empty())
        return false;
    dueIcon = std::move(files);
    dueIconPosted = false;
    return true;
}

namespace detail {

void ApplyDueIcon()
{
    if (dueIcon.empty())
        return;
    // QIcon owns its engine.
    QApplication::setWindowIcon(QIcon(new DrawnIcon(std::exchange(dueIcon, {}))));
}

} // namespace detail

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
        detail::FitToScreen(largest, m_qt->name.c_str());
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
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

} // namespace vcl
