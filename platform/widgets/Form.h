#pragma once

#include <QMainWindow>
#include <functional>
#include <string>

class QAction;
class QMenu;

// A main window laid out by pixel coordinates: a normal top-level window, so
// that the desktop lists it in its taskbar and window switcher, with a close
// button only, fixed in size, its client area below the menu bar.
class TForm : public QMainWindow {
    Q_OBJECT
public:
    TForm(int left, int top, int clientWidth, int clientHeight);

    // Runs once per run, the first time the window becomes active.
    std::function<void()> OnActivate;

    void SetCaption(const std::string& caption);
    std::string Caption() const;

    // The area that controls are placed on, in client coordinates.
    QWidget* Client() const { return client_; }

    // A caption's "&" underlines the letter after it: Alt with that letter
    // opens the menu, and the letter alone chooses the command in an open
    // menu. "&&" shows an "&".
    QMenu* AddMenu(const std::string& caption);
    QAction* AddMenuItem(QMenu* menu, const std::string& caption, std::function<void()> onClick);

    // Shows the window and asks for its activation: without a window manager
    // nothing else would make it active.
    void Show();

protected:
    bool event(QEvent* event) override;

private:
    QWidget* client_;
    bool activated_ = false;
};

// Places a control at left, top with the given size, in its parent's coordinates.
void SetBounds(QWidget* control, int left, int top, int width, int height);
