// SPDX-License-Identifier: GPL-3.0-or-later
// The editor keeps its recently opened tests in the user's settings; the
// tests keep theirs in a folder of their own, so that a run neither reads
// nor changes the settings of whoever runs it.
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PrivateSettings : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_dir->isValid());
        for (const QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
            QSettings::setPath(format, QSettings::UserScope, m_dir->path());
    }
    void TearDown() override { m_dir.reset(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

[[maybe_unused]] const auto *const kPrivateSettings
    = ::testing::AddGlobalTestEnvironment(new PrivateSettings);

} // namespace
