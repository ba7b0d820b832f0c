// Linked into a program that the benchmark starts: when the program's window
// has been painted with everything it shows at start-up and the X server has
// drawn it, prints "first-paint", the steady clock's time in nanoseconds and
// the process's peak resident memory in kB, and ends the program. It is
// installed when the application object is made, so the program's own code
// stays as it is.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <xcb/xcb.h>

namespace {

// A window whose lists are still empty has not shown its content yet: a
// program that fills its list after the window appears paints it again then.
bool ShowsItsContent(const QWidget* window)
{
    for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (view->model() == nullptr || view->model()->rowCount() == 0)
            return false;
    return true;
}

// A round trip: the server answers only after it has handled every request
// sent before, the painted picture of the window included.
void WaitForServer()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The peak of this program alone: what its parent sees when it ends also
// counts the parent's own memory at the time it was started.
long PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void ReportAndEnd()
{
    WaitForServer();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-paint %lld %ld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                PeakKilobytes());
    std::fflush(stdout);
    std::_Exit(0);
}

class FirstPaintProbe : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (done_ || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window->isVisible() && ShowsItsContent(window)) {
            done_ = true;
            // The painted window goes to the server once all its widgets are
            // painted, before the event loop runs again.
            QTimer::singleShot(0, ReportAndEnd);
        }
        return false;
    }

private:
    bool done_ = false;
};

void InstallFirstPaintProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintProbe)
