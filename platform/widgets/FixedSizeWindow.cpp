// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedSizeWindow.h"

#include "Application.h"
#include "Messages.h"
#include "Text.h"

#include <QEvent>
#include <QLayout>
#include <QMenuBar>

FixedSizeWindow::FixedSizeWindow(int left, int top, int clientWidth, int clientHeight)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      client_(new QWidget(this))
{
    client_->setFixedSize(clientWidth, clientHeight);
    setCentralWidget(client_);
    menuBar()->setNativeMenuBar(false);
    move(left, top);
    // Fixed to the client area plus the menu bar, whose height is known only
    // once its menus are added.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FixedSizeWindow::setCaption(const std::string& caption)
{
    setWindowTitle(toQString(caption));
}

std::string FixedSizeWindow::caption() const
{
    return fromQString(windowTitle());
}

QMenu* FixedSizeWindow::addMenu(const std::string& caption)
{
    return menuBar()->addMenu(toQString(translated(caption)));
}

QAction* FixedSizeWindow::addMenuItem(QMenu* menu, const std::string& caption, std::function<void()> onClick)
{
    QAction* action = menu->addAction(toQString(translated(caption)));
    connect(action, &QAction::triggered, this, [onClick] { application.guard(onClick); });
    return action;
}

void FixedSizeWindow::showAndActivate()
{
    show();
    activateWindow();
}

bool FixedSizeWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        if (onActivate)
            application.guard(onActivate);
    }
    return handled;
}

void setBounds(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
}
