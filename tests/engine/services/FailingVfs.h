#pragma once

#include <sqlite3.h>

#include <cstring>
#include <string>

// While it lives, SQLite's default file layer fails for one file as a failing disk or a denied
// open would: every read of it fails with an I/O error, opening it fails outright, or it opens
// only for reading (as a file without write permission does, whoever runs the test). Everything
// else goes through to the real layer.
class FailingVfs {
public:
    enum class Fault { Reads, Open, ReadOnly };

    FailingVfs(std::string file, Fault fault) {
        State& s = Get();
        s.file = std::move(file);
        s.fault = fault;
        s.real = sqlite3_vfs_find(nullptr);
        s.vfs = *s.real;
        s.vfs.zName = "failing";
        s.vfs.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
        s.vfs.xOpen = &Open;
        sqlite3_vfs_register(&s.vfs, 1);
    }
    ~FailingVfs() {
        sqlite3_vfs_unregister(&Get().vfs);
        sqlite3_vfs_register(Get().real, 1);
    }
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        bool failing;
    };
    struct State {
        std::string file;
        Fault fault = Fault::Reads;
        sqlite3_vfs* real = nullptr;
        sqlite3_vfs vfs{};
        sqlite3_io_methods methods{};
    };
    static State& Get() {
        static State s;
        return s;
    }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        State& s = Get();
        File* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        f->failing = name != nullptr && s.file == name;
        f->base.pMethods = nullptr;
        if (f->failing && s.fault == Fault::Open) return SQLITE_CANTOPEN;
        const int rc = s.real->xOpen(s.real, name, f->real, flags, outFlags);
        if (rc != SQLITE_OK || f->real->pMethods == nullptr) return rc;
        // What SQLite's own layer answers when it could open the file only for reading.
        if (f->failing && s.fault == Fault::ReadOnly && outFlags != nullptr)
            *outFlags = (*outFlags & ~SQLITE_OPEN_READWRITE) | SQLITE_OPEN_READONLY;
        s.methods = *f->real->pMethods;
        s.methods.xClose = [](sqlite3_file* p) {
            const int r = Real(p)->pMethods->xClose(Real(p));
            p->pMethods = nullptr;
            return r;
        };
        s.methods.xRead = [](sqlite3_file* p, void* data, int amount, sqlite3_int64 offset) {
            if (reinterpret_cast<File*>(p)->failing && Get().fault == Fault::Reads) return SQLITE_IOERR_READ;
            return Real(p)->pMethods->xRead(Real(p), data, amount, offset);
        };
        s.methods.xWrite = [](sqlite3_file* p, const void* data, int amount, sqlite3_int64 offset) {
            return Real(p)->pMethods->xWrite(Real(p), data, amount, offset);
        };
        s.methods.xTruncate = [](sqlite3_file* p, sqlite3_int64 size) {
            return Real(p)->pMethods->xTruncate(Real(p), size);
        };
        s.methods.xSync = [](sqlite3_file* p, int flags_) {
            return Real(p)->pMethods->xSync(Real(p), flags_);
        };
        s.methods.xFileSize = [](sqlite3_file* p, sqlite3_int64* size) {
            return Real(p)->pMethods->xFileSize(Real(p), size);
        };
        s.methods.xLock = [](sqlite3_file* p, int lock) { return Real(p)->pMethods->xLock(Real(p), lock); };
        s.methods.xUnlock = [](sqlite3_file* p, int lock) {
            return Real(p)->pMethods->xUnlock(Real(p), lock);
        };
        s.methods.xCheckReservedLock = [](sqlite3_file* p, int* out) {
            return Real(p)->pMethods->xCheckReservedLock(Real(p), out);
        };
        s.methods.xFileControl = [](sqlite3_file* p, int op, void* arg) {
            return Real(p)->pMethods->xFileControl(Real(p), op, arg);
        };
        s.methods.xSectorSize = [](sqlite3_file* p) { return Real(p)->pMethods->xSectorSize(Real(p)); };
        s.methods.xDeviceCharacteristics = [](sqlite3_file* p) {
            return Real(p)->pMethods->xDeviceCharacteristics(Real(p));
        };
        // Shared memory and memory mapping are left out: the save runs without them.
        s.methods.iVersion = 1;
        f->base.pMethods = &s.methods;
        return SQLITE_OK;
    }
};
