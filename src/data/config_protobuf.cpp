/*
 * Binds each document root to its generated message and instantiates the codec for the seven
 * roots, so the generated header stays out of config_protobuf.h. The two helpers keep the member
 * tables and the .proto in step: the codec calls FieldFor for each table entry and
 * ExpectEveryField after the last, when encoding and decoding alike.
 */
#include "data/config_protobuf.h"

#include <stdexcept>

#include "data/config_protobuf_codec.h"
#include "data/proto/config_documents.pb.h"

namespace ng {
namespace protobuf_codec {

const gp::FieldDescriptor* FieldFor(const gp::Descriptor& type, const char* name, gp::FieldDescriptor::CppType cpp,
                                    bool repeated) {
  const gp::FieldDescriptor* field = type.FindFieldByName(name);
  // Reflection calls abort the process on a field of the wrong type or cardinality; testing here
  // turns that into an exception naming the field.
  if (!field || field->cpp_type() != cpp || field->is_repeated() != repeated) {
    throw std::logic_error(type.full_name() + " has no " + (repeated ? "repeated " : "") +
                           gp::FieldDescriptor::CppTypeName(cpp) + " field " + name);
  }
  return field;
}

void ExpectEveryField(const gp::Descriptor& type, int visited) {
  // Covers the direction FieldFor cannot: a message with 5 fields and a table of 4 throws,
  // although all 4 were found.
  if (visited != type.field_count()) {
    throw std::logic_error(type.full_name() + " has " + std::to_string(type.field_count()) +
                           " fields but the member table " + std::to_string(visited));
  }
}

}  // namespace protobuf_codec

namespace {

// The root message of each record type.
template <class Record>
struct RootMessage;
template <>
struct RootMessage<EnemyConfig> {
  using type = pb::ConfigManager;
};
template <>
struct RootMessage<EnemyCrashConfig> {
  using type = pb::ConfigEnemyCrash;
};
template <>
struct RootMessage<EnemyDanceConfig> {
  using type = pb::ConfigEnemyDance;
};
template <>
struct RootMessage<EnemyWeapon> {
  using type = pb::ConfigWeapon;
};
template <>
struct RootMessage<PlayerWeapon> {
  using type = pb::PlayerWeaponDataBase;
};
template <>
struct RootMessage<CraftConfig> {
  using type = pb::ConfigCraft;
};
template <>
struct RootMessage<Language> {
  using type = pb::ConfigLanguage;
};

// RootMessage has no general definition, so a root whose record type lacks a specialization fails
// to compile.
template <class Root>
using MessageOf = typename RootMessage<typename Root::Record>::type;

}  // namespace

template <class Root>
std::string EncodeProtobuf(const Root& root) {
  return protobuf_codec::Encode<MessageOf<Root>>(root);
}

template <class Root>
Root DecodeProtobuf(std::string_view bytes) {
  return protobuf_codec::Decode<MessageOf<Root>, Root>(bytes);
}

#define NG_INSTANTIATE_CONFIG_PROTOBUF(Root)               \
  template std::string EncodeProtobuf<Root>(const Root&); \
  template Root DecodeProtobuf<Root>(std::string_view);

NG_FOR_EACH_CONFIG_ROOT(NG_INSTANTIATE_CONFIG_PROTOBUF)

#undef NG_INSTANTIATE_CONFIG_PROTOBUF

}  // namespace ng
