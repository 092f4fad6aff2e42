/*
 * Hands each request to the system keychain as a job of its own. makeJob() sets up what the jobs
 * share, the caller adds the password to write or the connection that delivers the answer, and
 * start() comes last.
 */
#include "platform/credential_storage.h"

#include "platform/log.h"
#include "platform/pending_work.h"

#include <qt6keychain/keychain.h>

namespace a320 {
namespace {

bool answered(const QKeychain::Job& job) {
    // A missing entry counts as an answer, since the keychain could be asked; read() then passes
    // on an empty text.
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

/// A job that deletes itself when it has run, and counts as pending work until then.
template <typename Job>
Job& makeJob(const QString& account) {
    auto* job = new Job("a320-trainer");
    job->setKey(account);
    // Where there is no keychain, the job fails rather than keep the password unencrypted.
    job->setInsecureFallback(false);
    QObject::connect(job, &Job::finished, job,
                     [job, work = std::make_shared<PendingWork>()]() mutable {
                         // Let go here, since the lambda that holds it lives on until the job is
                         // deleted.
                         work.reset();
                         if (!answered(*job))
                             developerLog("CredentialStorage: " + job->errorString());
                     });
    return *job;
}

} // namespace

void CredentialStorage::read(const QString& account, const QObject& owner, Reader reader) {
    auto& job = makeJob<QKeychain::ReadPasswordJob>(account);
    // With `owner` as the context, Qt drops the connection when the owner is destroyed, and the
    // reader is not called.
    QObject::connect(&job, &QKeychain::Job::finished, &owner, [&job, reader = std::move(reader)] {
        runHandler([&] { reader(answered(job) ? std::optional(job.textData()) : std::nullopt); });
    });
    job.start();
}

void CredentialStorage::write(const QString& account, const QString& password) {
    auto& job = makeJob<QKeychain::WritePasswordJob>(account);
    job.setTextData(password);
    job.start();
}

void CredentialStorage::remove(const QString& account) {
    makeJob<QKeychain::DeletePasswordJob>(account).start();
}

} // namespace a320
