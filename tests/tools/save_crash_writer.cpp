// Loads the test save record, fills it with a known generation and saves it; when asked, dies at a
// chosen point of one of the save's two file writes (the backup copy, then the new save file): after
// byte K of the temporary file or after step S. The save tests start it and then check what a crash
// there left behind.
//
//   save_crash_writer DATA_DIR GENERATION none
//   save_crash_writer DATA_DIR GENERATION byte backup|save K|last
//   save_crash_writer DATA_DIR GENERATION step backup|save temp-written|flushed|renamed|folder-flushed
//   save_crash_writer DATA_DIR GENERATION as-user UID
// The last saves as user UID without a fault (root's writes pass permission bits); exit 3 when the
// process cannot become that user.

#include <grp.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/async/JobPool.h"
#include "engine/content/AtomicFile.h"
#include "engine/content/DataFolder.h"
#include "tests/core/SaveSystem/TestSaveRecord.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/AtomicWriteSteps.h"

namespace {

constexpr int EXIT_AT_FAULT = 42;
constexpr int EXIT_NO_SUCH_USER = 3;

bool s_faultAtStep = false;
bool s_faultAtLastByte = false;
size_t s_faultByte = 0;
Engine::AtomicWriteStep s_faultStep = Engine::AtomicWriteStep::TempWritten;
// Which atomic write of the save to stop in, counted from 0; each ends with its folder flush.
int s_faultWrite = 0;
int s_write = 0;

void DieAtFault(Engine::AtomicWriteStep step, size_t bytesWritten) {
    if (s_write == s_faultWrite) {
        const bool hit = s_faultAtStep
                             ? step == s_faultStep
                             : step == Engine::AtomicWriteStep::ChunkWritten && bytesWritten == s_faultByte;
        if (hit) {
            ::_exit(EXIT_AT_FAULT);
        }
    }
    if (step == Engine::AtomicWriteStep::FolderFlushed) {
        ++s_write;
    }
}

// Before any thread starts, so every thread runs as the user.
bool BecomeUser(uid_t uid) {
    if (::geteuid() == uid) {
        return true;
    }
    return ::setgroups(0, nullptr) == 0 && ::setgid(uid) == 0 && ::setuid(uid) == 0 && ::geteuid() == uid;
}

bool ParseStep(const std::string& name) {
    const auto step = Plumwick::Testing::AtomicWriteStepFromName(name);
    if (step) {
        s_faultStep = *step;
    }
    return step.has_value();
}

template <class T>
bool RunToEnd(const Engine::Task<T>& task) {
    return Plumwick::Testing::AsyncLoop::StepUntilWithJobs([&] { return task.IsCompleted(); },
                                                           std::chrono::seconds(30)) &&
           task.IsCompletedSuccessfully();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s DATA_DIR GENERATION none|byte WRITE K|step WRITE NAME|as-user UID\n",
                     argv[0]);
        return 2;
    }
    const std::string mode = argv[3];
    std::string write;
    if ((mode == "byte" || mode == "step") && argc == 6) {
        write = argv[4];
        if (write != "backup" && write != "save") {
            std::fprintf(stderr, "bad write: %s\n", write.c_str());
            return 2;
        }
        if (mode == "byte") {
            s_faultAtLastByte = std::string(argv[5]) == "last";
            s_faultByte = std::strtoull(argv[5], nullptr, 10);
        } else if (ParseStep(argv[5])) {
            s_faultAtStep = true;
        } else {
            std::fprintf(stderr, "bad step: %s\n", argv[5]);
            return 2;
        }
    } else if (mode == "as-user" && argc == 5) {
        if (!BecomeUser(static_cast<uid_t>(std::strtoul(argv[4], nullptr, 10)))) {
            std::fprintf(stderr, "cannot become user %s\n", argv[4]);
            return EXIT_NO_SUCH_USER;
        }
    } else if (mode != "none") {
        std::fprintf(stderr, "bad fault: %s\n", mode.c_str());
        return 2;
    }

    Plumwick::Testing::AsyncLoop loop;
    Engine::DataFolder::SetPath(argv[1]);
    Plumwick::Testing::TestSaveData record;
    if (!RunToEnd(record.InitAsync(Plumwick::Testing::MakeAesAdapter()))) {
        return 1;
    }
    if (!RunToEnd(record.LoadAsync())) {
        return 1;
    }

    // A save copies a non-empty save file to the backup first; without one, the save file is the
    // only write.
    std::error_code error;
    const std::filesystem::path saveFile = Engine::DataFolder::Path() / "TestSaveData.sav";
    const bool backsUp = std::filesystem::file_size(saveFile, error) > 0 && !error;
    if (write == "backup" && !backsUp) {
        std::fprintf(stderr, "this save makes no backup\n");
        return 2;
    }
    s_faultWrite = write == "save" && backsUp ? 1 : 0;

    Plumwick::Testing::FillGeneration(record.DataContainer(), std::atoi(argv[2]));
    if (s_faultAtLastByte) {
        // An AES file's length depends only on the content's, so a trial encryption tells it (with
        // the version stamp the save puts in).
        record.DataContainer().AppVersion = Engine::Application::VERSION;
        s_faultByte =
            write == "backup"
                ? std::filesystem::file_size(saveFile)
                : Plumwick::Testing::MakeAesAdapter()->Serialize(record.DataContainer(), true)->size();
    }
    if (mode == "byte" || mode == "step") {
        Engine::AtomicFile::SetChunkSize(1);
        Engine::AtomicFile::SetObserver(DieAtFault);
    }
    const Engine::Task<bool> save = record.SaveAsync();
    const bool saved = RunToEnd(save) && save.Result();
    Engine::JobPool::Shutdown();
    return saved ? 0 : 1;
}
