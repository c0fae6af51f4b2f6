/*
 * Checks the walk through a tree of actions and questions, and the files that the parser refuses.
 * Action and Question write the JSON of a node, and Walk parses it and runs it with actions that
 * note their names, so that the returned string is the path taken.
 */
#include "hosting/success/sequence_tree.h"

#include <gtest/gtest.h>

namespace mm {
namespace {

// The names of the actions that a walk runs, or "stopped".
std::string Walk(const std::string& root) {
  std::string ran;
  SequenceTreeHandler handler;
  for (const char* name : {"a", "b", "c"}) {
    handler.actions[name] = [&](const SequenceNode& node) {
      ran += node.Name;
      return true;
    };
  }
  handler.questions = {{"yes", [] { return true; }}, {"no", [] { return false; }}};
  // The extra member shows that unknown ones do not make the parse fail.
  const auto tree = SequenceTree::Parse(R"({"root": )" + root + R"(, "ignored": 1})");
  return handler.HandleNodes(tree.value().Root) ? ran : "stopped";
}

std::string Action(const std::string& name, const std::string& next = "null") {
  return R"({"Type": "Animation", "Name": ")" + name + R"(", "Next": )" + next + "}";
}

std::string Question(const std::string& name, const std::string& yes, const std::string& no) {
  // The next node is c for each question, so a trailing "c" shows that the walk went on after the
  // branch.
  return R"({"Type": "Question", "Name": ")" + name + R"(", "Yes": )" + yes + R"(, "No": )" + no +
         R"(, "Next": )" + Action("c") + "}";
}

TEST(SequenceTree, WalksTheBranchAndThenTheNextNode) {
  EXPECT_EQ(Walk(Question("yes", Action("a"), Action("b"))), "ac");
  EXPECT_EQ(Walk(Question("no", Action("a"), Action("b"))), "bc");
  // With no yes branch the walk takes the no branch, but a missing no branch is simply passed
  // over, as the next line shows.
  EXPECT_EQ(Walk(Question("yes", "null", Action("b"))), "bc");
  EXPECT_EQ(Walk(Question("no", Action("a"), "null")), "c");
  // An action without a handler is skipped, while one that bears a question's name stops the walk.
  EXPECT_EQ(Walk(Action("unknown", Action("a"))), "a");
  EXPECT_EQ(Walk(Action("yes", Action("a"))), "stopped");
}

TEST(SequenceTree, RefusesBrokenFiles) {
  // The last text has a sound root and a faulty next node, so the types are checked below the root
  // too.
  for (const char* text :
       {"", "nonsense", "{}", "[1]", R"({"root": null})", R"({"root": {"Name": "a"}})",
        R"({"root": {"Type": "Animation", "Next": {"Type": "Other"}}})"}) {
    EXPECT_FALSE(SequenceTree::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace mm
