/*
 * Checks that one member table, a Fields overload handing member names and references to a
 * visitor, is enough to carry a record through JSON, protobuf and the layout checker. The probe
 * record mixes plain, enum, list, colour and vector members, and two variants disagree with its
 * protobuf message on purpose. SampleProbes feeds the round trips and supplies the valid record
 * that the layout test breaks one member at a time. The last test requires samples to differ from
 * a new record, because a default value would hide a lost field.
 */
#include "data/config_fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/config_json_codec.h"
#include "data/config_protobuf_codec.h"
#include "data/config_samples.h"
#include "data/document_layout.h"
#include "data/proto/probe_record.pb.h"
#include "platform/io/json.h"

namespace ng::test {

enum class ProbeKind : int32_t { Plain = 0, Odd = 1 };

// A record type of this test only: its fields are listed once, in its member
// table, and must come out right in every form.
struct ProbeRecord : IModel {
  int32_t count = 4;
  float wait = 0.5f;
  bool owned = true;
  std::string title = "probe";
  ProbeKind kind = ProbeKind::Odd;
  std::vector<int32_t> amounts;
  std::vector<float> speeds;
  std::vector<std::string> names;
  std::vector<ProbeKind> kinds;
  std::vector<Color> tints;
  std::vector<Vector3> places;
  // Compares the IModel part and each member, so a member added here joins the round-trip checks
  // by itself.
  bool operator==(const ProbeRecord&) const = default;
};

// Shared by the Fields overloads of ProbeRecord and ProbeWithExtra. The order of the calls shows
// in the results: ModelFields puts ID and NickName first, and both the JSON text and the layout
// names below are compared in this order.
void ProbeFields(auto& r, auto& v) {
  ModelFields(r, v);
  v("count", r.count);
  v("wait", r.wait);
  v("owned", r.owned);
  v("title", r.title);
  v("kind", r.kind);
  v("amounts", r.amounts);
  v("speeds", r.speeds);
  v("names", r.names);
  v("kinds", r.kinds);
  v("tints", r.tints);
  v("places", r.places);
}

void Fields(RecordOf<ProbeRecord> auto& r, auto& v) { ProbeFields(r, v); }

using ProbeDocument = ConfigBase<ProbeRecord>;

// The probe record with a field its message lacks.
struct ProbeWithExtra : ProbeRecord {
  int32_t extra = 1;
};

void Fields(RecordOf<ProbeWithExtra> auto& r, auto& v) {
  ProbeFields(r, v);
  v("extra", r.extra);
}

// The probe record that leaves out a field of its message.
struct ProbeWithoutPlaces : IModel {
  int32_t count = 4;
};

void Fields(RecordOf<ProbeWithoutPlaces> auto& r, auto& v) {
  ModelFields(r, v);
  v("count", r.count);
}

namespace {

// The first record moves each member off its default; the second sets only its ID, so defaults
// must survive the trip too. false and Plain (0) are chosen against defaults of true and Odd: if a
// zero value were dropped and fell back to the record's default, the comparison would fail.
ProbeDocument SampleProbes() {
  ProbeRecord r;
  r.ID = 2;
  r.NickName = "探针";
  r.count = -3;
  r.wait = 0.1f;
  r.owned = false;
  r.title = "t";
  r.kind = ProbeKind::Plain;
  r.amounts = {1, 2};
  r.speeds = {0.25f};
  r.names = {"a", "b"};
  r.kinds = {ProbeKind::Odd};
  r.tints = {Color(0.1f, 0.2f, 0.3f, 1)};
  r.places = {Vector3(1, -2, 0.5f)};
  ProbeRecord fresh;
  fresh.ID = 3;
  return {{r, fresh}};
}

TEST(ConfigFieldsTest, ATableAloneCarriesARecordThroughJson) {
  const ProbeDocument probes = SampleProbes();
  const std::string text = DumpConfig(probes);
  // Keeps the text up to the first record's closing brace. The first "},{" is the border between
  // the records only because tints and places hold one entry each; a second entry in either would
  // cut the text too early.
  EXPECT_EQ(text.substr(0, text.find("},{") + 1),
            "{\"ConfigList\":[{\"ID\":2,\"NickName\":\"探针\",\"count\":-3,\"wait\":0.1,\"owned\":false,\"title\":\"t\","
            "\"kind\":0,\"amounts\":[1,2],\"speeds\":[0.25],\"names\":[\"a\",\"b\"],\"kinds\":[1],"
            "\"tints\":[{\"r\":0.1,\"g\":0.2,\"b\":0.3,\"a\":1.0}],\"places\":[{\"x\":1.0,\"y\":-2.0,\"z\":0.5}]}");
  EXPECT_EQ(ParseConfig<ProbeDocument>(text), probes);
}

TEST(ConfigFieldsTest, ATableAloneCarriesARecordThroughProtobuf) {
  const ProbeDocument probes = SampleProbes();
  const std::string bytes = protobuf_codec::Encode<pb::test::ProbeDocument>(probes);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_EQ((protobuf_codec::Decode<pb::test::ProbeDocument, ProbeDocument>(bytes)), probes);

  // Each member landed in the message field of its own name.
  pb::test::ProbeDocument message;
  ASSERT_TRUE(message.ParseFromString(bytes));
  ASSERT_EQ(message.configlist_size(), 2);
  const pb::test::ProbeRecord& first = message.configlist(0);
  EXPECT_EQ(first.id(), 2);
  EXPECT_EQ(first.nickname(), "探针");
  EXPECT_EQ(first.count(), -3);
  EXPECT_EQ(first.wait(), 0.1f);
  EXPECT_EQ(first.title(), "t");
  EXPECT_EQ(first.kind(), 0);
  EXPECT_THAT(first.amounts(), ::testing::ElementsAre(1, 2));
  EXPECT_THAT(first.kinds(), ::testing::ElementsAre(1));
  EXPECT_EQ(first.tints(0).g(), 0.2f);
  EXPECT_EQ(first.places(0).y(), -2.0f);
  // The second record never set owned, so this true is the new-record default, carried in the
  // message.
  EXPECT_TRUE(message.configlist(1).owned());
}

TEST(ConfigFieldsTest, TableAndMessageThatDisagreeAreRefused) {
  using ::testing::HasSubstr;
  using ::testing::ThrowsMessage;
  EXPECT_THAT([] { protobuf_codec::Encode<pb::test::ProbeDocument>(ConfigBase<ProbeWithExtra>{{{}}}); },
              ThrowsMessage<std::logic_error>(HasSubstr("field extra")));
  // The table lists three fields, ID and NickName from ModelFields plus count, against the
  // message's 13, so the shortfall is refused instead of dropping ten fields silently.
  EXPECT_THAT([] { protobuf_codec::Encode<pb::test::ProbeDocument>(ConfigBase<ProbeWithoutPlaces>{{{}}}); },
              ThrowsMessage<std::logic_error>(HasSubstr("ng.pb.test.ProbeRecord has 13 fields")));
  const std::string bytes = protobuf_codec::Encode<pb::test::ProbeDocument>(SampleProbes());
  EXPECT_THROW((protobuf_codec::Decode<pb::test::ProbeDocument, ConfigBase<ProbeWithExtra>>(bytes)), std::logic_error);
}

TEST(ConfigFieldsTest, TheCheckerReadsMemberKindsOffTheTable) {
  const RecordLayout layout = LayoutOf<ProbeRecord>();
  std::vector<std::string> names;
  for (const MemberLayout& member : layout) names.emplace_back(member.name);
  EXPECT_THAT(names, ::testing::ElementsAre("ID", "NickName", "count", "wait", "owned", "title", "kind", "amounts",
                                            "speeds", "names", "kinds", "tints", "places"));

  const Json record = ConfigToJson(SampleProbes())["ConfigList"][0];
  EXPECT_THAT(LayoutViolations(record, layout), ::testing::IsEmpty());

  struct Case {
    const char* member;
    Json value;
    const char* message;
  };
  // Each row swaps in one wrong value. 1 << 31 is 2147483648, one past the largest 32-bit integer,
  // and is shifted as int64_t to stay positive. The colour without "a" is refused here although
  // ParseConfig accepts such an object and fills in the default.
  const Case cases[] = {
      {"count", "4", "must be a 32-bit integer"},
      {"wait", "0.5", "must be a number"},
      {"owned", 1, "must be true or false"},
      {"title", 5, "must be a string"},
      {"kind", 1.5, "must be a 32-bit integer"},
      {"amounts", 3, "must be a list of 32-bit integers"},
      {"speeds", Json::array({0.5, "fast"}), "entry 1 must be a number"},
      {"names", Json::array({1}), "entry 0 must be a string"},
      {"kinds", Json::array({int64_t{1} << 31}), "entry 0 must be a 32-bit integer"},
      {"tints", Json::array({{{"r", 1}, {"g", 1}, {"b", 1}}}), "entry 0 must be a colour {\"r\", \"g\", \"b\", \"a\"}"},
      {"places", Json::object({{"x", 1}, {"y", 1}, {"z", 1}}), "must be a list of vectors"},
  };
  for (const Case& c : cases) {
    // A fresh copy per row leaves exactly one violation to report.
    Json broken = record;
    broken[c.member] = c.value;
    EXPECT_THAT(LayoutViolations(broken, layout), ::testing::ElementsAre(std::pair<std::string, std::string>(
                                                      c.member, c.message)))
        << c.member;
  }

  Json renamed = record;
  renamed.erase("title");
  renamed["titel"] = "t";
  EXPECT_THAT(LayoutViolations(renamed, layout),
              ::testing::ElementsAre(std::pair<std::string, std::string>("title", "missing"),
                                     std::pair<std::string, std::string>("titel", "unknown member; the game ignores it")));
}

// The round trips prove nothing for a field the sample leaves at its
// new-record value.
template <class Root>
void ExpectEveryFieldSet(const Root& sample) {
  const Json set = ConfigToJson(sample)["ConfigList"][0];
  const Json fresh = ConfigToJson(Root{{typename Root::Record{}}})["ConfigList"][0];
  // Only the first record of a sample is compared, so that one must set everything. Both sides are
  // written from the same table, which means each name in fresh also exists in set, as indexing a
  // const Json requires.
  for (const auto& [name, value] : fresh.items()) EXPECT_NE(set[name], value) << name;
}

TEST(ConfigFieldsTest, SamplesSetEveryFieldAwayFromItsNewRecordValue) {
  ExpectEveryFieldSet(SampleConfigManager());
  ExpectEveryFieldSet(SampleConfigEnemyCrash());
  ExpectEveryFieldSet(SampleConfigEnemyDance());
  ExpectEveryFieldSet(SampleConfigWeapon());
  ExpectEveryFieldSet(SamplePlayerWeaponDataBase());
  ExpectEveryFieldSet(SampleConfigCraft());
  ExpectEveryFieldSet(SampleConfigLanguage());
  ExpectEveryFieldSet(SampleProbes());
}

}  // namespace
}  // namespace ng::test
