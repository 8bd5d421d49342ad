/*
 * Checks that the JSON and XML parsers read small texts correctly and answer broken or extremely
 * deep ones with a ParseError instead of crashing.
 */
#include <gtest/gtest.h>

#include "engine/storage/json.h"
#include "engine/storage/xml.h"

namespace {

using namespace engine;

std::string Repeated(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

TEST(JsonTest, WhatIsMissingReadsAsTheFallback) {
  // The text begins with a UTF-8 byte order mark, which must be skipped. The id needs more than 32
  // bits.
  const Json json = Json::Parse(
      "\xef\xbb\xbf"
      R"({"apps": [{"id": 1234567890123, "name": "\u0416"}]})");
  EXPECT_EQ(json["apps"].items()[0]["id"].AsInteger(), 1234567890123);
  EXPECT_EQ(json["apps"].items()[0]["name"].AsString(), "Ж");
  // A missing value can be indexed again, so a long path needs one fallback at its end and no
  // checks between.
  EXPECT_EQ(json["apps"]["none"]["deeper"].AsString("x"), "x");
  EXPECT_TRUE(json["none"].items().empty());
}

TEST(JsonTest, BrokenOrEndlesslyNestedTextIsRefused) {
  // 1e999 is beyond the range of a double, about 1.8e308. The brackets match, so only their depth
  // is wrong; plain recursion 200,000 levels deep could overflow the stack.
  for (const std::string& text : {std::string(), std::string("{\"a\": 1} more"), std::string("[1e999]"),
                                  Repeated("[", 200000) + Repeated("]", 200000)}) {
    EXPECT_THROW(Json::Parse(text), ParseError);
  }
}

TEST(XmlTest, ElementsAreReadAndBrokenOrEndlesslyNestedTextIsRefused) {
  const XmlElement root = XmlElement::Parse(R"(<?xml version="1.0"?><a><!-- x --><b key="1 &lt; 2">да</b></a>)");
  ASSERT_NE(root.Child("b"), nullptr);
  EXPECT_EQ(root.Child("b")->Attribute("key"), "1 < 2");
  EXPECT_EQ(root.Child("b")->text, "да");
  // The second text closes a while b is still open.
  for (const std::string& text :
       {std::string(), std::string("<a><b></a>"), Repeated("<a>", 200000) + Repeated("</a>", 200000)}) {
    EXPECT_THROW(XmlElement::Parse(text), ParseError);
  }
}

}  // namespace
