/*
 * Builds a grid of push buttons over part of a window and turns a press into key events for a line
 * edit. The constructor makes the rows, SetBox places and sizes them, and Press reads a button's
 * current caption to decide what to do. The captions carry the state: changing the case rewrites
 * them, and the row names are then built from them again. A click only reports its row and column
 * to the callback; whoever set that decides whether to call Press.
 */
#include "switch/board.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vcl::detail {

namespace {

// Four rows of letters, then the keys that are no letters.
const char *const kLetterRows[] = {"абвгдеёжз", "ийклмнопр", "стуфхцчшщ", "ъыьэюя"};
// Press tells the keys apart by these captions, so they must differ from each other and from every
// letter.
const QString kErase = QStringLiteral("стереть");
const QString kCase = QStringLiteral("Аа");
const QString kDone = QStringLiteral("готово");
// Four letter rows and the row of word keys. SetBox divides the height by this, so it must change
// together with kLetterRows.
constexpr int kRowCount = 5;
constexpr int kMargin = 8;

} // namespace

LetterBoard::LetterBoard(QWidget *window, QLineEdit *box)
    : QWidget(window)
{
    setObjectName(QStringLiteral("vclLetterBoard"));
    setAccessibleName(QStringLiteral("Буквы"));
    // In the window's accessible tree beside its controls.
    setProperty("vclAccessibleExtra", true);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(40, 40, 40));
    setPalette(colours);
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    rows->setSpacing(kMargin);
    std::vector<QStringList> texts;
    for (const char *letters : kLetterRows) {
        QStringList row;
        for (const QChar letter : QString::fromUtf8(letters))
            row << QString(letter);
        texts.push_back(row);
    }
    texts.push_back({kErase, kCase, kDone});
    for (const QStringList &row : texts) {
        auto *line = new QWidget(this);
        auto *keys = new QHBoxLayout(line);
        keys->setContentsMargins(0, 0, 0, 0);
        keys->setSpacing(kMargin / 2);
        std::vector<QPushButton *> made;
        for (const QString &text : row) {
            auto *key = new QPushButton(text, line);
            key->setFocusPolicy(Qt::NoFocus);
            key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            // The two-character case key stays one share wide like a letter; the longer words get
            // three, so the last row is split 3, 1, 3.
            keys->addWidget(key, text.size() > 2 ? 3 : 1);
            // Both numbers are captured by value before this key and its row are stored, so the
            // sizes at this moment are exactly the indexes they will have.
            QObject::connect(key, &QPushButton::clicked, this,
                             [this, row = int(m_keys.size()), column = int(made.size())] {
                                 if (m_clicked)
                                     m_clicked(row, column);
                             });
            made.push_back(key);
        }
        // The short row keeps its keys as wide as the others'.
        if (row.size() < 9 && row.front().size() == 1)
            keys->addStretch(9 - int(row.size()));
        rows->addWidget(line);
        m_rows.push_back(line);
        m_keys.push_back(made);
    }
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        m_rows[r]->setAccessibleName(RowName(int(r)));
    SetBox(box);
    show();
    raise();
}

void LetterBoard::SetBox(QLineEdit *box)
{
    // Stored before the checks below, so a null box also stops Type from sending anything, while
    // the board stays where it was.
    m_box = box;
    const QWidget *window = parentWidget();
    if (window == nullptr || box == nullptr)
        return;
    const QRect at(box->mapTo(window, QPoint(0, 0)), box->size());
    // The box's word stands beside it or on the line above.
    const int freeTop = std::max(0, at.top() - at.height() - kMargin);
    // QRect::bottom() is the last row inside, hence the 1. In a window 600 high with a box at 100
    // and 30 high, the space above ends at 62 and the space below starts at 138; 462 beats 62, so
    // the board goes below.
    const int freeBottom = std::min(window->height(), at.bottom() + 1 + kMargin);
    const int above = freeTop;
    const int below = window->height() - freeBottom;
    const QRect room = above >= below ? QRect(0, 0, window->width(), above)
                                      : QRect(0, freeBottom, window->width(), below);
    setGeometry(room.adjusted(kMargin, 0, -kMargin, 0));
    // Five rows have four gaps and two outer margins, six margins in all. A board 462 high gives
    // (462 - 48) / 5 = 82 for a key and a font of 49, cut to 48.
    const int keyHeight = (height() - kMargin * (kRowCount + 1)) / kRowCount;
    QFont font = this->font();
    font.setPixelSize(std::clamp(keyHeight * 6 / 10, 10, 48));
    font.setBold(true);
    for (const auto &row : m_keys)
        for (QPushButton *key : row)
            key->setFont(font);
    raise();
}

// The row must lie from 0 to Rows() - 1; it is not checked here.
QRect LetterBoard::RowRect(int row) const
{
    const QWidget *line = m_rows[std::size_t(row)];
    return {line->mapTo(parentWidget(), QPoint(0, 0)), line->size()};
}

QRect LetterBoard::KeyRect(int row, int key) const
{
    const QPushButton *button = m_keys[std::size_t(row)][std::size_t(key)];
    return {button->mapTo(parentWidget(), QPoint(0, 0)), button->size()};
}

QString LetterBoard::RowName(int row) const
{
    QStringList names;
    for (const QPushButton *key : m_keys[std::size_t(row)])
        names << key->text();
    return names.join(QStringLiteral(", "));
}

QString LetterBoard::KeyName(int row, int key) const
{
    return m_keys[std::size_t(row)][std::size_t(key)]->text();
}

// False only tells the caller that typing is over; the board neither hides nor deletes itself.
bool LetterBoard::Press(int row, int key)
{
    const QString text = KeyName(row, key);
    if (text == kDone)
        return false;
    if (text == kErase) {
        Type(Qt::Key_Backspace, QString());
    } else if (text == kCase) {
        m_capitals = !m_capitals;
        // The last row is left out: its captions must keep matching the constants above.
        for (std::size_t r = 0; r + 1 < m_keys.size(); ++r) {
            for (QPushButton *letter : m_keys[r])
                letter->setText(m_capitals ? letter->text().toUpper() : letter->text().toLower());
            m_rows[r]->setAccessibleName(RowName(int(r)));
        }
    } else {
        // Qt numbers a letter key by its capital's code, so "б" and "Б" both go as 0x0411 and only
        // the text carries the case.
        Type(text.toUpper().at(0).unicode(), text);
    }
    return true;
}

// As the keyboard would send it, so that the box's own handling and its handlers run.
void LetterBoard::Type(int key, const QString &text)
{
    if (m_box == nullptr)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(m_box.data(), &press);
    // Handlers run by the press may have deleted the box, which clears the QPointer.
    if (m_box == nullptr)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(m_box.data(), &release);
}

} // namespace vcl::detail
