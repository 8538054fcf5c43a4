#include "mining/spawn.h"

#include <pthread.h>

#include <cstring>
#include <memory>

namespace vl {
namespace {

void* thread_entry(void* raw) {
    const std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(raw));
    (*body)();
    return nullptr;
}

}  // namespace

Result<void> spawn_detached(std::function<void()> body) {
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const int rc = pthread_create(&thread, &attr, thread_entry, owned.get());
    pthread_attr_destroy(&attr);
    if (rc != 0) return Error{std::strerror(rc)};
    owned.release();  // the thread owns it now
    return {};
}

}  // namespace vl
