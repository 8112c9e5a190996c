#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "sdk/StandInWorker.h"

namespace sdk {

enum class TaskStatus { Running, Completed, Faulted, Cancelled };

// The pending answer of an asynchronous SDK call. The SDK ends it on its own thread; continuations always
// run on the main thread, at the start of the frame after the answer (or after they were added, when the
// answer was already there).
template <typename T>
class Task {
public:
    using Continuation = std::function<void(const Task&)>;

    // Ended, whichever way: completed, faulted or cancelled.
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Cancelled; }
    TaskStatus Status() const {
        std::lock_guard lock(state_->mutex);
        return state_->status;
    }
    // The answer of a completed task; the value type's default for any other.
    T Result() const {
        std::lock_guard lock(state_->mutex);
        return state_->result;
    }
    // Why a faulted task failed.
    std::string Error() const {
        std::lock_guard lock(state_->mutex);
        return state_->error;
    }

    void ContinueWithOnMainThread(Continuation next) const {
        std::unique_lock lock(state_->mutex);
        if (state_->status == TaskStatus::Running) {
            state_->continuations.push_back(std::move(next));
            return;
        }
        lock.unlock();
        Task self = *this;
        StandInWorker::PostToMain([self, next = std::move(next)] { next(self); });
    }

private:
    template <typename>
    friend class TaskSource;
    struct State {
        std::mutex mutex;
        TaskStatus status = TaskStatus::Running;
        T result{};
        std::string error;
        std::vector<Continuation> continuations;
    };
    Task() : state_(std::make_shared<State>()) {}
    std::shared_ptr<State> state_;
};

// The SDK's side of a task: ends it once, from any thread.
template <typename T>
class TaskSource {
public:
    Task<T> GetTask() const { return task_; }
    void SetResult(T value) { End(TaskStatus::Completed, std::move(value), {}); }
    void SetFaulted(std::string error) { End(TaskStatus::Faulted, T{}, std::move(error)); }
    void SetCancelled() { End(TaskStatus::Cancelled, T{}, {}); }

private:
    void End(TaskStatus status, T value, std::string error) {
        std::vector<typename Task<T>::Continuation> next;
        {
            std::lock_guard lock(task_.state_->mutex);
            if (task_.state_->status != TaskStatus::Running) throw std::logic_error("a task ends only once");
            task_.state_->status = status;
            task_.state_->result = std::move(value);
            task_.state_->error = std::move(error);
            next.swap(task_.state_->continuations);
        }
        for (auto& n : next) {
            Task<T> self = task_;
            StandInWorker::PostToMain([self, n = std::move(n)] { n(self); });
        }
    }
    Task<T> task_;
};

}  // namespace sdk
