// Lua's pattern matching as its string library has it (same items, same
// results, same errors), with a step count charged to the instruction
// budget. Nothing here may own a resource: a Lua error leaves by longjmp.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "script/LuaState.h"
#include "script/ScriptBoundedLibraries.h"

namespace qx::script {

namespace {

constexpr int kMaxCaptures = 32;
constexpr int kMaxMatchDepth = 200;
// Both are negative, so neither can be taken for a closed capture's length. The first marks a '('
// still waiting for its ')', the second a "()" that yields a position.
constexpr ptrdiff_t kCapUnfinished = -1;
constexpr ptrdiff_t kCapPosition = -2;
constexpr char kEscape = '%';
constexpr const char* kSpecials = "^$*+?.([%-";
// Steps are charged in batches of this many.
constexpr int64_t kChargeBatch = 4096;

// Plain data with no destructor, so a Lua error may jump over it. matchDepth counts down the
// nesting still allowed, and the entries of capture below level are the valid ones.
struct MatchState {
  const char* srcInit;
  const char* srcEnd;
  const char* patternEnd;
  lua_State* L;
  int matchDepth;
  int level;
  int64_t steps;  // since the last charge
  int64_t total;  // this call's, for a state with no running budget
  struct {
    const char* init;
    ptrdiff_t len;
  } capture[kMaxCaptures];
};

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

void Step(MatchState* ms, int64_t count = 1) {
  ms->steps += count;
  if (ms->steps < kChargeBatch) return;
  ms->total += ms->steps;
  const int64_t batch = ms->steps;
  ms->steps = 0;
  ChargeScriptWork(ms->L, batch, ms->total, "pattern matching");
}

// l is the digit's character, so '1' becomes index 0. "%0" gives -1 and is an error, as is a
// capture not yet begun or still open.
int CheckCapture(MatchState* ms, int l) {
  l -= '1';
  if (l < 0 || l >= ms->level || ms->capture[l].len == kCapUnfinished)
    return luaL_error(ms->L, "invalid capture index %%%d", l + 1);
  return l;
}

int CaptureToClose(MatchState* ms) {
  // Going from the newest down closes the innermost open '(': in "(a(b)c)" the first ')' closes
  // capture 1 and the second capture 0.
  for (int level = ms->level - 1; level >= 0; --level)
    if (ms->capture[level].len == kCapUnfinished) return level;
  return luaL_error(ms->L, "invalid pattern capture");
}

// Returns the place after one item: "a", "%a" or a whole "[set]". Callers look there for a
// repetition sign, even at the pattern's end, where Lua's closing zero byte stands.
const char* ClassEnd(MatchState* ms, const char* p) {
  switch (*p++) {
    case kEscape:
      if (p == ms->patternEnd) luaL_error(ms->L, "malformed pattern (ends with '%%')");
      return p + 1;
    case '[':
      if (*p == '^') p++;
      // The body runs before ']' is tested, so a ']' right after "[" or "[^" belongs to the set:
      // "[]a]" holds ']' and 'a'.
      do {
        if (p == ms->patternEnd) luaL_error(ms->L, "malformed pattern (missing ']')");
        if (*(p++) == kEscape && p < ms->patternEnd) p++;
      } while (*p != ']');
      return p + 1;
    default:
      return p;
  }
}

// An upper-case class letter gives the complement: %D takes what %d does not. A character that is
// no class letter stands for itself, so "%." matches a dot.
bool MatchClass(int c, int cl) {
  bool result;
  switch (std::tolower(cl)) {
    case 'a': result = std::isalpha(c); break;
    case 'c': result = std::iscntrl(c); break;
    case 'd': result = std::isdigit(c); break;
    case 'g': result = std::isgraph(c); break;
    case 'l': result = std::islower(c); break;
    case 'p': result = std::ispunct(c); break;
    case 's': result = std::isspace(c); break;
    case 'u': result = std::isupper(c); break;
    case 'w': result = std::isalnum(c); break;
    case 'x': result = std::isxdigit(c); break;
    default: return cl == c;
  }
  return std::isupper(cl) ? !result : result;
}

// p is at '[' and classEnd at the closing ']'. A '-' makes a range just when another character
// follows it inside the set: in "[a-]", 'a' and '-' count singly.
bool MatchBracketClass(int c, const char* p, const char* classEnd) {
  bool sign = true;
  if (*(p + 1) == '^') {
    sign = false;
    p++;
  }
  while (++p < classEnd) {
    if (*p == kEscape) {
      p++;
      if (MatchClass(c, Byte(*p))) return sign;
    } else if (*(p + 1) == '-' && p + 2 < classEnd) {
      p += 2;
      if (Byte(*(p - 2)) <= c && c <= Byte(*p)) return sign;
    } else if (Byte(*p) == c) {
      return sign;
    }
  }
  return !sign;
}

bool SingleMatch(MatchState* ms, const char* s, const char* p, const char* ep) {
  if (s >= ms->srcEnd) return false;
  const int c = Byte(*s);
  switch (*p) {
    case '.': return true;
    case kEscape: return MatchClass(c, Byte(*(p + 1)));
    case '[': return MatchBracketClass(c, p, ep - 1);
    default: return Byte(*p) == c;
  }
}

const char* Match(MatchState* ms, const char* s, const char* p);

const char* MatchBalance(MatchState* ms, const char* s, const char* p) {
  if (p >= ms->patternEnd - 1) luaL_error(ms->L, "malformed pattern (missing arguments to '%%b')");
  if (s >= ms->srcEnd || *s != *p) return nullptr;
  const char open = *p;
  const char close = *(p + 1);
  int depth = 1;
  while (++s < ms->srcEnd) {
    Step(ms);
    // The closing delimiter is tested first, so equal ones, as in "%b''", end at the second. For
    // "%b()" on "(a(b))" the depth goes 1, 2, 1, 0 and the result is the place after the sixth
    // byte.
    if (*s == close) {
      if (--depth == 0) return s + 1;
    } else if (*s == open) {
      depth++;
    }
  }
  return nullptr;
}

// Takes as many characters as it can, then gives them back one at a time until the rest of the
// pattern matches. For "a*ab" on "aab", i reaches 2, the rest fails at 'b', and it matches with i
// at 1.
const char* MaxExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
  ptrdiff_t i = 0;
  while (SingleMatch(ms, s + i, p, ep)) {
    Step(ms);
    i++;
  }
  while (i >= 0) {
    const char* result = Match(ms, s + i, ep + 1);
    if (result != nullptr) return result;
    i--;
  }
  return nullptr;
}

// The rest of the pattern is tried first, and one more character is taken after it fails. The
// steps are counted by Match, which runs in each round.
const char* MinExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
  for (;;) {
    const char* result = Match(ms, s, ep + 1);
    if (result != nullptr) return result;
    if (!SingleMatch(ms, s, p, ep)) return nullptr;
    s++;
  }
}

// Runs the rest of the pattern itself, so that on failure it can drop the capture and leave level
// as the caller had it for its next try.
const char* StartCapture(MatchState* ms, const char* s, const char* p, ptrdiff_t what) {
  const int level = ms->level;
  if (level >= kMaxCaptures) luaL_error(ms->L, "too many captures");
  ms->capture[level].init = s;
  ms->capture[level].len = what;
  ms->level = level + 1;
  const char* result = Match(ms, s, p);
  if (result == nullptr) ms->level--;
  return result;
}

const char* EndCapture(MatchState* ms, const char* s, const char* p) {
  const int l = CaptureToClose(ms);
  // The length is set before the rest runs, since a "%1" there needs it. On failure the capture is
  // opened again.
  ms->capture[l].len = s - ms->capture[l].init;
  const char* result = Match(ms, s, p);
  if (result == nullptr) ms->capture[l].len = kCapUnfinished;
  return result;
}

const char* MatchCapture(MatchState* ms, const char* s, int l) {
  l = CheckCapture(ms, l);
  const size_t len = static_cast<size_t>(ms->capture[l].len);
  Step(ms, static_cast<int64_t>(len));
  if (static_cast<size_t>(ms->srcEnd - s) >= len && std::memcmp(ms->capture[l].init, s, len) == 0) return s + len;
  return nullptr;
}

// Returns the end of the match of the pattern from p at s, or null. Plain items, "%b", "%f" and
// back references go round the loop through again, while captures and repeated items nest another
// Match. So a long literal takes no depth, and each nested call takes one from matchDepth and
// gives it back on return.
const char* Match(MatchState* ms, const char* s, const char* p) {
  if (ms->matchDepth-- == 0) luaL_error(ms->L, "pattern too complex");
  for (;;) {
    Step(ms);
    if (p == ms->patternEnd) break;
    bool again = false;
    switch (*p) {
      case '(':
        s = *(p + 1) == ')' ? StartCapture(ms, s, p + 2, kCapPosition) : StartCapture(ms, s, p + 1, kCapUnfinished);
        break;
      case ')':
        s = EndCapture(ms, s, p + 1);
        break;
      case '$':
        if (p + 1 != ms->patternEnd) goto item;
        s = s == ms->srcEnd ? s : nullptr;
        break;
      case kEscape:
        switch (*(p + 1)) {
          case 'b':
            s = MatchBalance(ms, s, p + 2);
            if (s != nullptr) {
              p += 4;
              again = true;
            }
            break;
          case 'f': {
            p += 2;
            if (*p != '[') luaL_error(ms->L, "missing '[' after '%%f' in pattern");
            const char* ep = ClassEnd(ms, p);
            // A zero byte is assumed beyond either end of the subject, so "%f[%a]" can match at
            // the very start and "%f[%A]" at the very end. Nothing is consumed: s stays where it
            // is.
            const char previous = s == ms->srcInit ? '\0' : *(s - 1);
            const char current = s < ms->srcEnd ? *s : '\0';
            if (!MatchBracketClass(Byte(previous), p, ep - 1) && MatchBracketClass(Byte(current), p, ep - 1)) {
              p = ep;
              again = true;
            } else {
              s = nullptr;
            }
            break;
          }
          case '0': case '1': case '2': case '3': case '4':
          case '5': case '6': case '7': case '8': case '9':
            s = MatchCapture(ms, s, Byte(*(p + 1)));
            if (s != nullptr) {
              p += 2;
              again = true;
            }
            break;
          default:
            goto item;
        }
        break;
      default:
      item: {
        const char* ep = ClassEnd(ms, p);
        if (!SingleMatch(ms, s, p, ep)) {
          // These items may occur zero times, so the pattern goes on after the sign with s
          // unchanged. A '+' or a bare item fails here.
          if (*ep == '*' || *ep == '?' || *ep == '-') {
            p = ep + 1;
            again = true;
          } else {
            s = nullptr;
          }
        } else {
          switch (*ep) {
            case '?': {
              const char* result = Match(ms, s + 1, ep + 1);
              if (result != nullptr) {
                s = result;
              } else {
                p = ep + 1;
                again = true;
              }
              break;
            }
            case '+':
              s = MaxExpand(ms, s + 1, p, ep);
              break;
            case '*':
              s = MaxExpand(ms, s, p, ep);
              break;
            case '-':
              s = MinExpand(ms, s, p, ep);
              break;
            default:
              s++;
              p = ep;
              again = true;
          }
        }
        break;
      }
    }
    if (!again) break;
  }
  ms->matchDepth++;
  return s;
}

// A capture's length, pushing a position capture itself; *cap is its start.
ptrdiff_t GetOneCapture(MatchState* ms, int i, const char* s, const char* e, const char** cap) {
  // Index 0 without captures means the whole match, which is why "%1" works in a gsub replacement
  // for a pattern without parentheses.
  if (i >= ms->level) {
    if (i != 0) luaL_error(ms->L, "invalid capture index %%%d", i + 1);
    *cap = s;
    return e - s;
  }
  const ptrdiff_t length = ms->capture[i].len;
  *cap = ms->capture[i].init;
  if (length == kCapUnfinished)
    luaL_error(ms->L, "unfinished capture");
  else if (length == kCapPosition)
    lua_pushinteger(ms->L, (ms->capture[i].init - ms->srcInit) + 1);
  return length;
}

void PushOneCapture(MatchState* ms, int i, const char* s, const char* e) {
  const char* cap = nullptr;
  const ptrdiff_t length = GetOneCapture(ms, i, s, e, &cap);
  if (length != kCapPosition) lua_pushlstring(ms->L, cap, static_cast<size_t>(length));
}

// find passes a null s, having pushed the positions itself, so a pattern without captures adds
// nothing there. With s given, it yields the whole match.
int PushCaptures(MatchState* ms, const char* s, const char* e) {
  const int levels = (ms->level == 0 && s != nullptr) ? 1 : ms->level;
  luaL_checkstack(ms->L, levels, "too many captures");
  for (int i = 0; i < levels; i++) PushOneCapture(ms, i, s, e);
  return levels;
}

// strpbrk stops at a zero byte, so a pattern that holds some is searched piece by piece. For
// "a\0b", of length 3, upto goes 0, 2, 4 and the loop ends.
bool NoSpecials(const char* p, size_t length) {
  size_t upto = 0;
  do {
    if (std::strpbrk(p + upto, kSpecials) != nullptr) return false;
    upto += std::strlen(p + upto) + 1;
  } while (upto <= length);
  return true;
}

void PrepareState(MatchState* ms, lua_State* L, const char* s, size_t ls, const char* p, size_t lp) {
  ms->L = L;
  ms->matchDepth = kMaxMatchDepth;
  ms->srcInit = s;
  ms->srcEnd = s + ls;
  ms->patternEnd = p + lp;
  ms->level = 0;
  ms->steps = 0;
  ms->total = 0;
}

// The next try must not see the captures of the one before. The depth is set anew because an error
// leaves Match without giving it back, and a gmatch state outlives such a call.
void RestartState(MatchState* ms) {
  ms->level = 0;
  ms->matchDepth = kMaxMatchDepth;
}

// With length 5, -2 gives 4, while 0 and -9 give 1. A positive position is not cut, so 8 stays 8
// and the caller must check it. The unsigned sum for -2 wraps round to the right value.
size_t StartIndex(lua_Integer position, size_t length) {
  if (position > 0) return static_cast<size_t>(position);
  if (position == 0) return 1;
  if (position < -static_cast<lua_Integer>(length)) return 1;
  return length + static_cast<size_t>(position) + 1;
}

// A plain search; each place the first byte matches costs the needle's
// length, and the bytes memchr passed over a step for every kScannedBytesPerStep
// (it reads some hundred bytes in the time of one instruction).
constexpr size_t kScannedBytesPerStep = 64;

const char* PlainFind(MatchState* ms, const char* s, size_t ls, const char* p, size_t lp) {
  if (lp == 0) return s;
  if (lp > ls) return nullptr;
  const char* end = s + (ls - lp) + 1;
  while (s < end) {
    const void* found = std::memchr(s, *p, static_cast<size_t>(end - s));
    const char* at = found != nullptr ? static_cast<const char*>(found) : end;
    // A miss counts as a scan up to end. 640 bytes passed over cost 10 steps, and fewer than 64
    // cost none.
    Step(ms, static_cast<int64_t>(static_cast<size_t>(at - s) / kScannedBytesPerStep));
    if (found == nullptr) return nullptr;
    Step(ms, static_cast<int64_t>(lp));
    if (std::memcmp(at + 1, p + 1, lp - 1) == 0) return at;
    s = at + 1;
  }
  return nullptr;
}

int FindOrMatch(lua_State* L, bool find) {
  size_t ls = 0;
  size_t lp = 0;
  const char* s = luaL_checklstring(L, 1, &ls);
  const char* p = luaL_checklstring(L, 2, &lp);
  const size_t init = StartIndex(luaL_optinteger(L, 3, 1), ls) - 1;
  if (init > ls) {
    luaL_pushfail(L);
    return 1;
  }
  MatchState ms;
  if (find && (lua_toboolean(L, 4) || NoSpecials(p, lp))) {
    PrepareState(&ms, L, s, ls, p, lp);
    const char* at = PlainFind(&ms, s + init, ls - init, p, lp);
    if (at != nullptr) {
      lua_pushinteger(L, (at - s) + 1);
      lua_pushinteger(L, static_cast<lua_Integer>((at - s) + lp));
      return 2;
    }
  } else {
    const char* s1 = s + init;
    const bool anchor = *p == '^';
    if (anchor) {
      p++;
      lp--;
    }
    PrepareState(&ms, L, s, ls, p, lp);
    // The subject's end is tried as a start too, so "$" or "a*" can match there. An anchored
    // pattern gets one try.
    do {
      RestartState(&ms);
      const char* result = Match(&ms, s1, p);
      if (result != nullptr) {
        if (find) {
          lua_pushinteger(L, (s1 - s) + 1);
          lua_pushinteger(L, result - s);
          return PushCaptures(&ms, nullptr, nullptr) + 2;
        }
        return PushCaptures(&ms, s1, result);
      }
    } while (s1++ < ms.srcEnd && !anchor);
  }
  luaL_pushfail(L);
  return 1;
}

int Find(lua_State* L) { return FindOrMatch(L, true); }
int MatchFunction(lua_State* L) { return FindOrMatch(L, false); }

struct GMatchState {
  const char* src;
  const char* p;
  const char* lastMatch;
  MatchState ms;
};

int GMatchNext(lua_State* L) {
  auto* gm = static_cast<GMatchState*>(lua_touserdata(L, lua_upvalueindex(3)));
  // The iterator may be called from another coroutine than the one that made it, so L is set on
  // each call. steps is kept, and a partial batch carries over.
  gm->ms.L = L;
  gm->ms.total = 0;
  for (const char* src = gm->src; src <= gm->ms.srcEnd; src++) {
    RestartState(&gm->ms);
    const char* e = Match(&gm->ms, src, gm->p);
    // An empty match right where the last one ended is passed over: "%a*" on "abc" gives "abc" and
    // no empty string after it.
    if (e != nullptr && e != gm->lastMatch) {
      gm->src = gm->lastMatch = e;
      return PushCaptures(&gm->ms, src, e);
    }
  }
  return 0;
}

int GMatch(lua_State* L) {
  size_t ls = 0;
  size_t lp = 0;
  const char* s = luaL_checklstring(L, 1, &ls);
  const char* p = luaL_checklstring(L, 2, &lp);
  size_t init = StartIndex(luaL_optinteger(L, 3, 1), ls) - 1;
  lua_settop(L, 2);  // the closure keeps both strings alive
  auto* gm = static_cast<GMatchState*>(lua_newuserdatauv(L, sizeof(GMatchState), 0));
  if (init > ls) init = ls + 1;
  // Unlike in find and gsub, a leading '^' is not taken off, so Match treats it as a plain
  // character.
  PrepareState(&gm->ms, L, s, ls, p, lp);
  gm->src = s + init;
  gm->p = p;
  gm->lastMatch = nullptr;
  lua_pushcclosure(L, GMatchNext, 3);
  return 1;
}

// Fills in "%0" to "%9" and "%%". A '%' at the replacement's end is followed by the string's zero
// byte and so raises the error.
void AddReplacementText(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
  lua_State* L = ms->L;
  size_t length = 0;
  const char* text = lua_tolstring(L, 3, &length);
  const char* p;
  while ((p = static_cast<const char*>(std::memchr(text, kEscape, length))) != nullptr) {
    luaL_addlstring(b, text, static_cast<size_t>(p - text));
    p++;
    if (*p == kEscape) {
      luaL_addchar(b, *p);
    } else if (*p == '0') {
      luaL_addlstring(b, s, static_cast<size_t>(e - s));
    } else if (std::isdigit(Byte(*p))) {
      const char* cap = nullptr;
      const ptrdiff_t captured = GetOneCapture(ms, *p - '1', s, e, &cap);
      if (captured == kCapPosition)
        luaL_addvalue(b);
      else
        luaL_addlstring(b, cap, static_cast<size_t>(captured));
    } else {
      luaL_error(L, "invalid use of '%c' in replacement string", kEscape);
    }
    length -= static_cast<size_t>(p + 1 - text);
    text = p + 1;
  }
  luaL_addlstring(b, text, length);
}

// Returns whether a replacement was written. A function or table that gives nil or false keeps the
// matched text. The buffer may keep its own value on the stack, so what is pushed here must be
// taken off again.
bool AddValue(MatchState* ms, luaL_Buffer* b, const char* s, const char* e, int replacementType) {
  lua_State* L = ms->L;
  switch (replacementType) {
    case LUA_TFUNCTION: {
      lua_pushvalue(L, 3);
      const int n = PushCaptures(ms, s, e);
      lua_call(L, n, 1);
      break;
    }
    case LUA_TTABLE:
      PushOneCapture(ms, 0, s, e);
      lua_gettable(L, 3);
      break;
    default:
      AddReplacementText(ms, b, s, e);
      return true;
  }
  if (!lua_toboolean(L, -1)) {
    lua_pop(L, 1);
    luaL_addlstring(b, s, static_cast<size_t>(e - s));
    return false;
  }
  if (!lua_isstring(L, -1)) return luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1)) != 0;
  luaL_addvalue(b);
  return true;
}

int GSub(lua_State* L) {
  size_t srcLength = 0;
  size_t lp = 0;
  const char* src = luaL_checklstring(L, 1, &srcLength);
  const char* p = luaL_checklstring(L, 2, &lp);
  const char* lastMatch = nullptr;
  const int replacementType = lua_type(L, 3);
  // One match per place, the end included, is the most there can be: an empty pattern matches
  // "abc" 4 times.
  const lua_Integer maxReplacements = luaL_optinteger(L, 4, static_cast<lua_Integer>(srcLength) + 1);
  const bool anchor = *p == '^';
  lua_Integer n = 0;
  bool changed = false;
  luaL_argexpected(L,
                   replacementType == LUA_TNUMBER || replacementType == LUA_TSTRING ||
                       replacementType == LUA_TFUNCTION || replacementType == LUA_TTABLE,
                   3, "string/function/table");
  MatchState ms;
  luaL_Buffer b;
  luaL_buffinit(L, &b);
  if (anchor) {
    p++;
    lp--;
  }
  PrepareState(&ms, L, src, srcLength, p, lp);
  while (n < maxReplacements) {
    RestartState(&ms);
    const char* e = Match(&ms, src, p);
    if (e != nullptr && e != lastMatch) {
      n++;
      // AddValue stands first, since the other order would skip the call once changed is true.
      changed = AddValue(&ms, &b, src, e, replacementType) || changed;
      src = lastMatch = e;
    } else if (src < ms.srcEnd) {
      luaL_addchar(&b, *src++);
    } else {
      break;
    }
    if (anchor) break;
  }
  // Without a change the subject itself is returned, and n still counts the matches.
  if (!changed) {
    lua_pushvalue(L, 1);
  } else {
    luaL_addlstring(&b, src, static_cast<size_t>(ms.srcEnd - src));
    luaL_pushresult(&b);
  }
  lua_pushinteger(L, n);
  return 2;
}

}  // namespace

void OpenBudgetedPatternMatching(lua_State* L) {
  static const luaL_Reg kFunctions[] = {
      {"find", Find}, {"match", MatchFunction}, {"gmatch", GMatch}, {"gsub", GSub}, {nullptr, nullptr}};
  // The string library must be open already, since without its table nothing is installed. Strings
  // look their methods up in this table, so s:find() goes through the new functions too.
  lua_getglobal(L, LUA_STRLIBNAME);
  if (lua_istable(L, -1)) luaL_setfuncs(L, kFunctions, 0);
  lua_pop(L, 1);
}

}  // namespace qx::script
