#pragma once

// The letter board: the Russian alphabet in rows, in its order, with keys to erase, to change
// the case and to finish, laid in the window away from the box it types into. Its keys take
// no focus: the box keeps it, and a chosen letter reaches the box as a typed one does.

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

#include <vector>

class QPushButton;

namespace vcl::detail {

class LetterBoard : public QWidget
{
public:
    LetterBoard(QWidget *window, QLineEdit *box);

    QLineEdit *Box() const { return m_box; }
    // Lays the board in the window's part that leaves the box and the line above it free.
    void SetBox(QLineEdit *box);

    int Rows() const { return int(m_keys.size()); }
    int Keys(int row) const { return int(m_keys[std::size_t(row)].size()); }
    // In the window's coordinates.
    QRect RowRect(int row) const;
    QRect KeyRect(int row, int key) const;
    // What a screen reader says for them.
    QString RowName(int row) const;
    QString KeyName(int row, int key) const;

    // The key's work: a letter typed, one erased, the case changed; false for "готово".
    bool Press(int row, int key);
    // What a click on a key does (a helper's mouse, where the switch does not take it).
    void OnClicked(std::function<void(int row, int key)> clicked)
    {
        m_clicked = std::move(clicked);
    }

private:
    void Type(int key, const QString &text);

    QPointer<QLineEdit> m_box;
    std::vector<QWidget *> m_rows;                  // owned by the board as Qt children
    std::vector<std::vector<QPushButton *>> m_keys; // likewise
    bool m_capitals = false;
    std::function<void(int, int)> m_clicked;
};

} // namespace vcl::detail
