/*
 * Keeps the adding worker's type out of callers' sight; it borrows the total, which must outlive
 * its steps.
 */
#include "support/Workers.h"

namespace benchsupport {

namespace {
struct AddWorker final : Worker {
    int64_t* total;
    int add;
    AddWorker(int64_t* t, int a) : total(t), add(a) {}
    void Step() override { *total += add; }
};
}  // namespace

std::unique_ptr<Worker> MakeAddWorker(int64_t* total, int add) { return std::make_unique<AddWorker>(total, add); }

}  // namespace benchsupport
