/*
 * Builds a window around a client widget of fixed size and a menu bar, and runs menu commands and
 * the first activation's handler through Application.Guard.
 */
#include "Form.h"

#include "Application.h"
#include "Text.h"

#include <QEvent>
#include <QLayout>
#include <QMenuBar>

TForm::TForm(int left, int top, int clientWidth, int clientHeight)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      client_(new QWidget(this))
{
    client_->setFixedSize(clientWidth, clientHeight);
    setCentralWidget(client_);
    // Keeps the menu bar inside the window even where the desktop offers a global one, so the
    // layout counts its height.
    menuBar()->setNativeMenuBar(false);
    move(left, top);
    // Fixed to the client area plus the menu bar, whose height is known only
    // once its menus are added.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm::SetCaption(const std::string& caption)
{
    setWindowTitle(ToQString(caption));
}

std::string TForm::Caption() const
{
    return FromQString(windowTitle());
}

QMenu* TForm::AddMenu(const std::string& caption)
{
    return menuBar()->addMenu(ToQString(caption));
}

QAction* TForm::AddMenuItem(QMenu* menu, const std::string& caption, std::function<void()> onClick)
{
    QAction* action = menu->addAction(ToQString(caption));
    // The lambda holds its own copy of onClick, and with the form as context the connection ends
    // when the form is destroyed.
    connect(action, &QAction::triggered, this, [onClick] { Application.Guard(onClick); });
    return action;
}

void TForm::Show()
{
    show();
    activateWindow();
}

bool TForm::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && !activated_) {
        // Set before the handler runs: a dialog opened there can activate this window again on
        // closing, which would otherwise run the handler twice.
        activated_ = true;
        if (OnActivate)
            Application.Guard(OnActivate);
    }
    return handled;
}

void SetBounds(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
}
