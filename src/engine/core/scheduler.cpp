/*
 * Runs routines and timed calls as jobs. Start takes a routine to its first wait at once, After
 * merely sets a time, and RunDue steps what has come due. Stopping only expires a job; its memory
 * stays until RunDue sweeps the list or Clear empties it, so a job can stop itself while it runs.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace {

// Thirty frames of 1/60 s must count as half a second, whichever way the sum was rounded.
constexpr double kTimeSlack = 1e-5;

void Postpone(Job& job, float seconds) {
  job.dueTime = GameTime() + seconds - kTimeSlack;
  // Both limits must be met, so a wait of 0 seconds set in frame 10 ends in frame 11 at the
  // earliest.
  job.dueFrame = FrameCount() + 1;
}

bool IsLive(const Job& job) { return job.IsAlive() && job.owner; }

}  // namespace

Task::Task(Job& job) : job_(job) {}

bool Task::IsRunning() const { return job_ && IsLive(*job_); }

void Task::Stop() {
  if (job_) job_->Expire();
}

// The innermost routine goes first. When it ends, the one awaiting it continues in the same call,
// and the loop repeats if that awaits another routine straight away. An error from an inner
// routine passes out to the caller without entering the body of the routine that awaits it.
Pause* Routine::Resume() {
  promise_type& promise = frame_.promise();
  do {
    if (promise.inner.frame_) {
      if (Pause* wait = promise.inner.Resume()) return wait;
      promise.inner = {};
    }
    frame_.resume();
    if (promise.error) std::rethrow_exception(promise.error);
  } while (promise.inner.frame_);
  return frame_.done() ? nullptr : &promise.wait;
}

Job& Scheduler::Add(const Tracked& owner) {
  // Each job has its own allocation, so references to it survive the growth of jobs_.
  Job& job = *jobs_.emplace_back(std::make_unique<Job>());
  job.owner = owner;
  return job;
}

Task Scheduler::Start(const Tracked& owner, Object& host, Routine routine) {
  // On an inactive host the routine is dropped without running, and the task returned is empty.
  if (!host.IsActiveInTree()) return {};
  Job& job = Add(owner);
  job.host = host;
  job.routine = std::move(routine);
  Step(job);
  return Task(job);
}

Task Scheduler::After(const Tracked& owner, float seconds, Action call) {
  Job& job = Add(owner);
  job.call = std::move(call);
  Postpone(job, seconds);
  return Task(job);
}

void Scheduler::Step(Job& job) {
  // No host means a timed call, or a routine whose host is gone, which has no call to make.
  // Expiring first makes the task read as finished during the call.
  if (!job.host) {
    job.Expire();
    if (job.call) AtBoundary(job.call);
    return;
  }
  Pause* wait = nullptr;
  AtBoundary([&] {
    // The condition may itself stop the routine.
    const bool isHeld =
        job.waiting && job.waiting->until && (!job.waiting->until() || !IsLive(job));
    // A held routine keeps the same wait, and its condition is tested again when that is next due.
    // If the routine ends, wait stays null and the job expires.
    wait = isHeld ? job.waiting : job.routine.Resume();
  });
  job.waiting = wait;
  if (wait) {
    Postpone(job, wait->seconds);
  } else {
    job.Expire();
  }
}

void Scheduler::StopRoutinesOf(const Tracked& owner) {
  for (const auto& job : jobs_) {
    // Only routines are given a host, so timed calls of the same owner go on.
    if (job->host && job->owner.get() == &owner) job->Expire();
  }
}

void Scheduler::StopRoutinesOfInactiveObjects() {
  for (const auto& job : jobs_) {
    if (job->host && !job->host->IsActiveInTree()) job->Expire();
  }
}

void Scheduler::RunDue() {
  // By index, because a job may add jobs. Those are not due before the next frame.
  for (size_t i = 0, count = jobs_.size(); i < count; ++i) {
    Job& job = *jobs_[i];
    if (IsLive(job) && FrameCount() >= job.dueFrame && GameTime() >= job.dueTime) Step(job);
  }
  // Swept after the loop, since erasing earlier would shift the indices.
  std::erase_if(jobs_, [](const auto& job) { return !IsLive(*job); });
}

void Scheduler::Clear() { jobs_.clear(); }

int Scheduler::Count() const {
  return static_cast<int>(
      std::ranges::count_if(jobs_, [](const auto& job) { return IsLive(*job); }));
}
