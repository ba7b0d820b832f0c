// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <string>

// A file system mounted for one test on a folder of its own, which only root
// can do; unmounted when it goes, lazily when something still holds it.
class TestMount {
public:
    TestMount() = default;
    TestMount(const TestMount&) = delete;
    TestMount& operator=(const TestMount&) = delete;
    ~TestMount();

    // Runs mount(8) with `arguments` and the folder; "" once mounted,
    // otherwise what mount said.
    std::string mount(const QStringList& arguments, const std::string& folder);
    // Mounts it again with `options` ("remount,ro"); "" once done.
    std::string remount(const QString& options) const;
    // The folder, once mounted; "" before.
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};
