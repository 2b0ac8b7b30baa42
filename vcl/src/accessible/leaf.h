#pragma once

// An interface with no children, lying in a window of the library's: a painted control, or a
// window's news.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>
#include <QWindow>

namespace vcl::detail {

class LeafAccessible : public QAccessibleInterface
{
public:
    bool isValid() const override { return Host() != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        const QWidget *host = Host();
        return host != nullptr ? host->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        QWidget *host = Host();
        return host != nullptr ? QAccessible::queryAccessibleInterface(host) : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

protected:
    // The window it lies in; none once what it stands for is gone.
    virtual QWidget *Host() const = 0;
};

} // namespace vcl::detail
