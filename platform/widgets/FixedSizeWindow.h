// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>

class QAction;
class QMenu;

// A main window laid out by pixel coordinates: a normal top-level window, so
// that the desktop lists it in its taskbar and window switcher, with a close
// button only, fixed in size, its client area below the menu bar.
class FixedSizeWindow : public QMainWindow {
    Q_OBJECT
public:
    FixedSizeWindow(int left, int top, int clientWidth, int clientHeight);

    // Runs once per run, the first time the window becomes active.
    std::function<void()> onActivate;

    void setCaption(const std::string& caption);
    std::string caption() const;

    // The area that controls are placed on, in client coordinates.
    QWidget* client() const { return client_; }

    // A caption's "&" underlines the letter after it: Alt with that letter
    // opens the menu, and the letter alone chooses the command in an open
    // menu. "&&" shows an "&".
    // Menus and their items, their captions in the user's language (Text.h).
    QMenu* addMenu(const std::string& caption);
    QAction* addMenuItem(QMenu* menu, const std::string& caption, std::function<void()> onClick);

    // Shows the window and asks for its activation: without a window manager
    // nothing else would make it active.
    void showAndActivate();

protected:
    bool event(QEvent* event) override;

private:
    QWidget* client_;
    bool activated_ = false;
};

// Places a control at left, top with the given size, in its parent's coordinates.
void setBounds(QWidget* control, int left, int top, int width, int height);
