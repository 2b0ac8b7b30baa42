#include "core/access.h"
#include "core/convert.h"
#include "core/frame.h"
#include "core/winimpl.h"
#include "form/formwindow.h"
#include "form/modality.h"
#include "scale/scale.h"

#include <QApplication>
#include <QEventLoop>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace vcl {

using detail::Access;
using detail::ImplOf;
using detail::WindowOf;

namespace detail {

QWidget *BlockedWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    TForm *main = Application != nullptr ? Application->MainForm() : nullptr;
    return main != nullptr && main->Visible() ? &WindowOf(*main) : nullptr;
}

bool ModalBlocks(const QWidget &widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != widget.window();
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
    m_window->Mouse().Forget();
    m_window->hide();
    m_font.SetOnChange({});
}

void TForm::SetCaption(const String &caption)
{
    m_caption = caption;
    m_window->setWindowTitle(detail::ToQ(caption));
}

// The frame keeps its size on the screen; the client area is counted in designed pixels.
int TForm::Width() const
{
    if (m_window->isVisible()) {
        const QMargins frame = m_window->Placing().ShownFrame();
        return m_clientWidth + frame.left() + frame.right();
    }
    return m_clientWidth + 2 * detail::kFrameSide;
}

int TForm::Height() const
{
    if (m_window->isVisible()) {
        const QMargins frame = m_window->Placing().ShownFrame();
        return m_clientHeight + frame.top() + frame.bottom();
    }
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
    const QSize shown(detail::Up(width), detail::Up(height));
    m_window->setMinimumSize(fixed ? shown : QSize(0, 0));
    m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_window->resize(shown);
    m_window->Placing().SetKeptSize(fixed ? shown : QSize());
    Realign();
}

void TForm::Rescale()
{
    SetClientSize(m_clientWidth, m_clientHeight);
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto *control = dynamic_cast<TWinControl *>(Components(i))) {
            control->BoundsChanged(control->BoundsRect());
            control->FontChanged();
        }
    m_window->update();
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
    m_window->Placing().ForgetFrame();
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
    const bool firstShowing = !m_everShown;
    m_everShown = true;
    PrepareControls(firstShowing);
    // A centred window is centred on every showing, wherever it was left; a designed one
    // starts at its position and stays where it is moved.
    if (m_position == poScreenCenter || firstShowing)
        Place();
    KeepAboveBlocked();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    GiveFocusOnShowing(firstShowing || m_resetOnShow);
}

// Fonts resolved and labels measured only now, before the first paint needs them.
void TForm::PrepareControls(bool firstShowing)
{
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto *control = dynamic_cast<TWinControl *>(Components(i)); control && firstShowing)
            Access::ApplyDueFont(*control);
        if (auto *control = dynamic_cast<TControl *>(Components(i)))
            (void)control->Width();
    }
}

// A modal window is transient for the window it blocks, so that window managers keep it above
// that window and raise it along; made after the placing, as a shown window is.
void TForm::KeepAboveBlocked()
{
    QWidget *blocked = Modal() ? detail::BlockedWindow() : nullptr;
    if (blocked == nullptr && m_window->windowHandle() == nullptr)
        return;
    m_window->winId();
    m_window->windowHandle()->setTransientParent(blocked != nullptr ? blocked->windowHandle()
                                                                    : nullptr);
}

// The first showing, and every one of a window reset on showing, puts the focus on the first
// control in tab order; any other showing gives it back to the control that had it.
void TForm::GiveFocusOnShowing(bool fromStart)
{
    if (!fromStart) {
        if (m_activeControl != nullptr && ImplOf(*m_activeControl).widget)
            ImplOf(*m_activeControl).widget->setFocus(Qt::ActiveWindowFocusReason);
        else if (m_window->Keys().Focused() != nullptr)
            m_window->Keys().Focus(m_window->Keys().Focused(), Qt::ActiveWindowFocusReason);
        return;
    }
    TWinControl *first = nullptr;
    for (int i = 0; i < ComponentCount(); ++i) {
        auto *control = dynamic_cast<TWinControl *>(Components(i));
        if (control != nullptr && control->Visible() && control->Enabled() && control->TabStop() &&
            (first == nullptr || control->TabOrder() < first->TabOrder()))
            first = control;
    }
    // A window with no windowed control to take it gives it to its first painted one.
    if (first != nullptr)
        first->SetFocus();
    else
        m_window->Keys().FocusFirst();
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
        if (ImplOf(*windowed[i - 1]).widget && ImplOf(*windowed[i]).widget)
            QWidget::setTabOrder(ImplOf(*windowed[i - 1]).widget, ImplOf(*windowed[i]).widget);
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
    // A size the window manager gave (maximised) is taken back into designed pixels; the
    // window's own size, rounded to the scale, stays the designed one.
    if ((m_window->isVisible() || m_window->testAttribute(Qt::WA_Resized)) &&
        m_window->size() != QSize(detail::Up(m_clientWidth), detail::Up(m_clientHeight))) {
        m_clientWidth = detail::Down(m_window->width());
        m_clientHeight = detail::Down(m_window->height());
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
        m_window->Keys().Drop();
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
        m_window->update(detail::UpCovering(detail::ToQRect(rect)));
}

} // namespace vcl
