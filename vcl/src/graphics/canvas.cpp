/*
 * Draws lines and text into a picture's bitmap, keeping a pen position between calls. Both drawing
 * calls make sure a bitmap exists, hand the picture data a closure with its own copies of
 * coordinates, colour and font, move the pen, then report the change.
 */
#include "graphics/fonts.h"
#include "graphics/picturedata.h"

#include "core/convert.h"
#include "graphics/colors.h"

#include <QPainter>

#include <utility>

namespace vcl {

TCanvas::TCanvas(TPicture &picture, std::function<std::pair<int, int>()> sizeForEmpty)
    : m_picture(picture)
    , m_sizeForEmpty(std::move(sizeForEmpty))
{
    m_font.Set("MS Sans Serif", 11);
}

void TCanvas::EnsureBitmap()
{
    auto &data = m_picture.Data();
    if (!data.Empty())
        return;
    const auto [w, h] = m_sizeForEmpty();
    // A QImage with a zero side is null and cannot be painted on, so 0 by 20 becomes 1 by 20.
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    data.Reset(image);
}

void TCanvas::MoveTo(int x, int y)
{
    m_x = x;
    m_y = y;
    // Otherwise PenPos would keep answering with the end of the last text.
    m_penAfterText = nullptr;
}

void TCanvas::LineTo(int x, int y)
{
    EnsureBitmap();
    const TPoint from = PenPos();
    m_picture.Data().Draw([from, x, y, color = detail::ToQColor(m_penColor)](QImage &image) {
        QPainter painter(&image);
        painter.setPen(QPen(color, 1));
        painter.drawLine(from.x, from.y, x, y);
    });
    MoveTo(x, y);
    m_picture.Changed();
}

namespace {
QRect TextBox(const QFont &font, int x, int y, const QString &text)
{
    const QFontMetrics metrics(font);
    return {x, y, metrics.horizontalAdvance(text), metrics.height()};
}
} // namespace

void TCanvas::TextOut(int x, int y, const String &text)
{
    EnsureBitmap();
    const QFont font = detail::ToQFont(m_font);
    const QString shown = detail::ToQ(text);
    m_picture.Data().Draw(
        [font, color = detail::ToQColor(m_font.Color()), x, y, text = shown](QImage &image) {
            const QRect box = TextBox(font, x, y, text);
            QPainter painter(&image);
            painter.fillRect(box, Qt::white);
            painter.setFont(font);
            painter.setPen(color);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        });
    // The pen ends after the text: measured only if it is asked for.
    MoveTo(x, y);
    // Must follow MoveTo, which clears it. The copied font keeps the answer right if m_font
    // changes later. QRect::right() is x + width - 1, so text 30 wide at x = 10 ends the pen at
    // 40.
    m_penAfterText = [font, x, y, shown] {
        return TPoint{TextBox(font, x, y, shown).right() + 1, y};
    };
    m_picture.Changed();
}

TPoint TCanvas::PenPos() const
{
    return m_penAfterText ? m_penAfterText() : TPoint{m_x, m_y};
}

} // namespace vcl
