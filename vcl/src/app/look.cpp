/*
 * Gives the application Qt's Fusion style and a palette of fixed colours. The colours are gathered
 * in a local palette and reach the widgets together through the closing setPalette().
 */
#include "app/look.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace vcl::detail {

void ApplyLook()
{
    // One light look whatever the desktop theme, so text never turns white on yellow.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Roles not set below, such as Link, keep what the default palette holds.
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
    // Set without a group, a colour counts for active, inactive and disabled widgets alike, so a
    // selection keeps its colours when the window loses the focus.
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
    // Has to come after the colours above: setting a role without a group also sets its disabled
    // colour and would turn this grey back to black.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    QApplication::setPalette(palette);
}

} // namespace vcl::detail
