#pragma once

#include "backend/services.h"
#include "platform/core/date_time.h"
#include "platform/io/data_folder.h"
#include "support/runtime_test.h"
#include "support/temporary_folder.h"

/// A base of its own, so that the folder outlives the run that writes to it.
struct ServicesTestFolder {
    TemporaryFolder folder;
};

/// A `Runtime` with the outside services started on the packaged content, on Wednesday 4 March 2026 at noon UTC.
class ServicesTest : protected ServicesTestFolder, public RuntimeTest {
protected:
    ServicesTest() {
        Files::SetDurableWrites(false);
        Clock::Simulate(DateTime(2026, 3, 4, 12, 0, 0, DateKind::Utc));
        DataFolder::Open(folder / "data");
    }

    void SetUp() override { Backend::Services::Start(); }

    static Backend::Services& Services() { return Backend::Services::instance(); }

    /// Steps until the task ends, for a few minutes at most, and yields its result or throws its failure.
    template <class T>
    T Await(const Task<T>& task) {
        task.Watch();
        for (int frame = 0; frame < 10'000 && task.IsRunning(); ++frame) Step();
        return task.Result();
    }
};
