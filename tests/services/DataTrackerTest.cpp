/*
 * Follows a match record from DataTracker to a store. GetFolder picks a folder from map, level,
 * round and result, or none, in which case nothing is uploaded. Otherwise CloudUploader sends the
 * record as ASCII, with optional metadata, to a name built from round, version and device id. The
 * first tests call the static helpers directly; those on UploadTest run real uploads into the data
 * directory or to a loopback server, running frames until the work is done.
 */
#include "services/DataTracker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "services/CloudUploader.h"
#include "services/PrimaryAnalytics.h"
#include "services/ServiceFixture.h"
#include "support/LoopbackServer.h"

using M = IdMapSelection;

// A passed match is sorted by map and level alone, so rounds 1, 20 and 30 must all give the same
// folder. A result without a folder is turned into "" to compare it with the table.
TEST(DataTracker, FolderOfAPassedMatch) {
    struct Case {
        M map;
        int level;
        const char* folder;  // "" for none
    } cases[] = {
        {M::Crystal, 5, "Pool4"}, {M::RangeOfFire, 3, "Pool4"}, {M::Zelphy, 5, "Pool5"}, {M::RangeOfFire, 4, "Pool5"},
        {M::RangeOfFire, 5, "Pool5"}, {M::Crystal, 3, ""}, {M::Crystal, 4, ""}, {M::Zelphy, 4, ""}, {M::RangeOfFire, 2, ""},
        {M::Zelphy, 1, ""},
    };
    for (const Case& c : cases)
        for (int round : {1, 20, 30}) {
            auto folder = DataTracker::GetFolder(c.map, c.level, round, true);
            EXPECT_EQ(folder.value_or(""), c.folder) << ToString(c.map) << " " << c.level << " round " << round;
        }
}

// The round bands include both ends and are tried on each side of every border: 22 is still Pool1,
// 23 is Pool2, 30 is Pool3 and 31 has no folder.
TEST(DataTracker, FolderOfALostMatchByRound) {
    struct Case {
        int round;
        const char* folder;
    } rounds[] = {{17, ""}, {18, "Pool1"}, {22, "Pool1"}, {23, "Pool2"}, {25, "Pool2"}, {26, "Pool3"}, {30, "Pool3"}, {31, ""}, {0, ""}};
    for (auto [map, level] : {std::pair{M::Zelphy, 4}, std::pair{M::Zelphy, 5}, std::pair{M::Crystal, 3}})
        for (const Case& r : rounds)
            EXPECT_EQ(DataTracker::GetFolder(map, level, r.round, false).value_or(""), r.folder)
                << ToString(map) << " " << level << " round " << r.round;
    // These pairs give no folder at any round when lost, though some do when passed: RangeOfFire 3
    // goes to Pool4 if passed.
    for (auto [map, level] : {std::pair{M::RangeOfFire, 3}, std::pair{M::RangeOfFire, 5}, std::pair{M::Crystal, 5}, std::pair{M::Zelphy, 3}})
        for (int round = 0; round <= 35; ++round) EXPECT_FALSE(DataTracker::GetFolder(map, level, round, false)) << round;
}

// A name made only of dots would mean the current or parent folder, so its dots are replaced.
// Elsewhere dots stay: once its slashes are gone, "a_.._b" is a single plain name. An empty part
// becomes "_" so that the name keeps all its parts.
TEST(DataTracker, NameOfEveryPartIsSafeForAFolder) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"1", "1"}, {"0.1.0", "0.1.0"}, {"..", "__"}, {".", "_"}, {"", "_"}, {"a/../b", "a_.._b"}, {"x y\\z", "x_y_z"}};
    for (const Case& c : cases) EXPECT_EQ(DataTracker::SafeNamePart(c.in), c.out) << c.in;
}

TEST(CloudUploader, MetadataLines) {
    auto meta = CloudUploader::StringToMetadataChange("ContentType=text/plain\nowner=x\n");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->contentType.value_or(""), "text/plain");
    EXPECT_EQ(meta->customMetadata, (std::map<std::string, std::string>{{"owner", "x"}}));

    engine::LogCapture log;
    // A line counts only if "=" splits it into exactly two components. Others are logged with
    // their count and skipped, and the rest of the text still applies.
    auto skipped = CloudUploader::StringToMetadataChange("a=b=c\nnoequals\n CacheControl=no-cache\nk= v \nk=w");
    ASSERT_TRUE(skipped);
    EXPECT_EQ(log.Count("'a=b=c' (3 components)"), 1u);
    EXPECT_EQ(log.Count("'noequals' (1 components)"), 1u);
    EXPECT_FALSE(skipped->cacheControl) << "keys are not trimmed: ' CacheControl' is a custom key";
    EXPECT_EQ(skipped->customMetadata.at(" CacheControl"), "no-cache");
    EXPECT_EQ(skipped->customMetadata.at("k"), "w") << "a later line replaces an earlier one";

    // With no usable line the result is empty, not a metadata object without entries.
    EXPECT_FALSE(CloudUploader::StringToMetadataChange("\n  \n\t\n"));
    EXPECT_FALSE(CloudUploader::StringToMetadataChange("a=b=c"));
    auto all = CloudUploader::StringToMetadataChange(
        "CacheControl=c\nContentDisposition=d\nContentEncoding=e\nContentLanguage=l\nContentType=t");
    ASSERT_TRUE(all);
    // One letter per field, so "cdelt" comes out only if each known key filled its own field.
    EXPECT_EQ(*all->cacheControl + *all->contentDisposition + *all->contentEncoding + *all->contentLanguage + *all->contentType, "cdelt");
    EXPECT_TRUE(all->customMetadata.empty());
}

// Each character outside ASCII gives one "?", however many bytes it takes: two for the first,
// three for the second, four for the emoji. A stray byte costs only itself, and the "A" after it
// survives.
TEST(CloudUploader, AsciiEncoding) {
    EXPECT_EQ(CloudUploader::ToAscii("{\"a\":1}"), "{\"a\":1}");
    EXPECT_EQ(CloudUploader::ToAscii("h\xC3\xA9llo"), "h?llo");          // é
    EXPECT_EQ(CloudUploader::ToAscii("\xE2\x82\xAC!"), "?!");            // €
    EXPECT_EQ(CloudUploader::ToAscii("\xF0\x9F\x98\x80"), "?");          // one emoji, one "?"
    EXPECT_EQ(CloudUploader::ToAscii("\xFF\x41"), "?A");                 // a stray byte
}

TEST(ObjectStorage, ObjectPathsCannotLeaveTheStore) {
    struct Case {
        const char* path;
        bool ok;
    } cases[] = {{"/Pool1/1_1_id.json", true}, {"/a", true},          {"/Pool1/../../etc/x", false}, {"/./x", false},
                 {"/a//b", false},              {"relative", false}, {"/a/", false},                 {"/a\\..\\b", false}};
    // CheckObjectPath answers with an empty string when the path is accepted.
    for (const Case& c : cases) EXPECT_EQ(engine::ObjectStorage::CheckObjectPath(c.path).empty(), c.ok) << c.path;
}

namespace {
class UploadTest : public ct::test::ServiceFixture {
protected:
    static constexpr const char* kRecord = R"({"m_rounds":[{"_dataHeros":[{"_type":3,"_node":{"x":0,"y":2},"_level":1}]}]})";
    CloudUploader* Uploader() {
        CloudUploader* up = CloudUploader::Instance();
        engine::World::RunFrame();  // Start runs
        return up;
    }
    // Call it after Track: with no upload in progress the condition holds at once. False means the
    // uploads were still running when the wait gave up.
    bool Settle(CloudUploader* up) {
        return FramesUntil([&] { return up->UploadsInProgress() == 0; });
    }
};
}  // namespace

TEST_F(UploadTest, PassedMatchGoesToTheFileBucket) {
    CloudUploader* up = Uploader();
    // The two bytes added make one non-ASCII character, which must reach the file as a single "?".
    DataTracker::Track(M::Zelphy, 5, 30, true, std::string(kRecord) + "\xC3\xA9");
    ASSERT_TRUE(Settle(up));
    std::string id = engine::Application::deviceUniqueIdentifier();
    std::filesystem::path file = dataDir / "uploads" / "Pool5" / ("30_" + engine::Application::version() + "_" + id + ".json");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(ct::test::ReadFile(file), std::string(kRecord) + "?");
    EXPECT_EQ(up->storageLocation, GameSettings::StorageBucketUrl() + "Pool5/30_1_" + id + ".json");

    // A match that is not collected leaves nothing.
    DataTracker::Track(M::RangeOfFire, 2, 25, false, kRecord);
    // Checked without running a frame: a lost RangeOfFire 2 has no folder, so no upload may even
    // begin.
    EXPECT_EQ(up->UploadsInProgress(), 0u);
}

TEST_F(UploadTest, MetadataIsStoredBesideTheFile) {
    CloudUploader* up = Uploader();
    // Set before Track, so that the upload it starts carries the metadata.
    up->fileMetadataChangeString = "ContentType=application/json\nowner=x";
    DataTracker::Track(M::Crystal, 3, 18, false, kRecord);
    ASSERT_TRUE(Settle(up));
    std::string name = "18_1_" + engine::Application::deviceUniqueIdentifier() + ".json";
    // The side file has the object's full name plus ".metadata.json". Known keys stand at its top
    // level, the others under "custom".
    auto side = nlohmann::json::parse(ct::test::ReadFile(dataDir / "uploads" / "Pool1" / (name + ".metadata.json")));
    EXPECT_EQ(side["ContentType"], "application/json");
    EXPECT_EQ(side["custom"]["owner"], "x");
}

TEST_F(UploadTest, HttpBucketGetsAPutWithMetadataHeaders) {
    std::string path, body, type, owner;
    ct::test::LoopbackServer server([&](httplib::Server& s) {
        s.Put(R"(/bucket/.*)", [&](const httplib::Request& q, httplib::Response& r) {
            path = q.path;
            body = q.body;
            type = q.get_header_value("Content-Type");
            owner = q.get_header_value("x-amz-meta-owner");
            r.status = 200;
        });
    });
    // Set before Uploader() is called, so the uploader starts with this bucket. Set answers ""
    // when it accepts the value.
    ASSERT_EQ(GameSettings::Set(GameSettings::kStorageBucket, server.Url("/bucket/")), "");
    CloudUploader* up = Uploader();
    up->fileMetadataChangeString = "ContentType=application/json\nowner=x";
    engine::LogCapture log;
    DataTracker::Track(M::Crystal, 3, 25, false, kRecord);
    ASSERT_TRUE(Settle(up));
    // The bucket's own path stays in front of folder and name; round 25 is the last one of Pool2.
    EXPECT_EQ(path, "/bucket/Pool2/25_1_" + engine::Application::deviceUniqueIdentifier() + ".json");
    EXPECT_EQ(body, kRecord);
    EXPECT_EQ(type, "application/json");
    // A custom key travels as a header with "x-amz-meta-" before its name, while ContentType uses
    // the standard header.
    EXPECT_EQ(owner, "x");
    EXPECT_EQ(log.Count("Uploaded"), 1u);
}

TEST_F(UploadTest, UnreachableServerGivesOneLogLine) {
    ASSERT_EQ(GameSettings::Set(GameSettings::kStorageBucket, "http://127.0.0.1:1/bucket/"), "");
    CloudUploader* up = Uploader();
    engine::LogCapture log;
    DataTracker::Track(M::Zelphy, 4, 26, false, kRecord);
    // A failed upload must also bring the count of uploads back to zero, or this wait would never
    // succeed.
    ASSERT_TRUE(Settle(up));
    EXPECT_EQ(log.Count("Upload to http://127.0.0.1:1/bucket/Pool3/"), 1u);
    // A location no store serves fails the same way.
    up->MyStorageBucket = "gs://somewhere/";
    DataTracker::Track(M::Zelphy, 4, 26, false, kRecord);
    ASSERT_TRUE(Settle(up));
    EXPECT_EQ(log.Count("no storage service for 'gs://somewhere'"), 1u);
}

TEST_F(UploadTest, StartUpCheckInitialisesAnalyticsAndStorage) {
    CloudUploader* up = Uploader();
    // The dependency check answers some frames after Start, so the state below can't be read
    // straight away.
    ASSERT_TRUE(FramesUntil([&] { return up->IsInitialized(); }));
    EXPECT_EQ(up->dependencyStatus, DependencyStatus::Available);
    EXPECT_TRUE(PrimaryAnalytics::Instance()->m_firebaseInitialized);
    EXPECT_EQ(PrimaryAnalytics::Service().UserId(), "velmora");
    EXPECT_TRUE(up->storage);

    // A location that is a bare path goes to the default store in the data directory.
    up->storageLocation = "Pool9/x.json";
    EXPECT_EQ(up->GetStorageReference().path(), "/Pool9/x.json");
    // Of a full URL only the path is kept, bucket part included: the host goes and "/b" stays.
    up->storageLocation = "https://host/b/Pool1/x.json";
    EXPECT_EQ(up->GetStorageReference().path(), "/b/Pool1/x.json");
}

TEST_F(UploadTest, FailedCheckLogsAndInitialisesNothing) {
    std::filesystem::path blocked = dataDir / "not-a-dir";
    std::ofstream(blocked) << "x";
    // Must come before Uploader(), whose frame runs Start and with it the check. "data" can't be
    // created because its parent is a plain file.
    engine::Application::SetDataDirectory(blocked / "data");
    engine::LogCapture log;
    CloudUploader* up = Uploader();
    // Waits for the log line, as IsInitialized stays false here and gives nothing to wait for.
    ASSERT_TRUE(FramesUntil([&] { return log.Count("Could not resolve all dependencies") == 1; }));
    EXPECT_NE(up->dependencyStatus, DependencyStatus::Available);
    EXPECT_FALSE(up->IsInitialized());
}

TEST_F(UploadTest, DependencyProbeChecksTheDataDirectoryOfTheCall) {
    // The answer comes a frame later, for the directory of the call, not the one set since.
    ct::test::TempDir other;
    std::filesystem::path blocked = other / "file";
    { std::ofstream(blocked) << "x"; }
    engine::Application::SetDataDirectory(blocked / "data");  // under a plain file: cannot be made
    std::optional<DependencyStatus> status;
    CloudDependencies::CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
    // Changed back before the answer arrives: a probe that read the directory only when answering
    // would find this good one and report Available.
    engine::Application::SetDataDirectory(dataDir.path());
    ASSERT_TRUE(FramesUntil([&] { return status.has_value(); }));
    EXPECT_EQ(*status, DependencyStatus::UnavailableMissing);
    EXPECT_EQ(CloudDependencies::Check(dataDir.path()), DependencyStatus::Available);
}
