/*
 * Runs all of the process's DDE over one DDEML instance. Its state lives in a single process-wide
 * table because the DDEML callback receives no object pointer. CDdeObject counts users of that
 * instance: the first one starts DDEML and the last one stops it. Servers enter their topic
 * handles in the table, while clients and accepted partners enter their conversations. Dispatch
 * finds the owning object by topic or conversation and forwards each transaction to that object's
 * virtual handlers. The free functions each open a short-lived client for one request, poke or
 * execute.
 */
#include "browser/dde.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/journal.h"
#include "browser/dde_items.h"
#include "framework/prompt.h"

namespace {

// Passed to every synchronous DdeClientTransaction here; a partner that does not answer within it
// makes the transaction fail.
constexpr DWORD kTransactionTimeoutMs = 10000;
// Room for a service name read back by DdeString in the register and unregister notices.
constexpr std::size_t kServiceNameChars = 81;

// DDEML calls back without a pointer of ours, so what its callback needs is the process's.
struct DdeShared {
  // Zero while DDEML is not running; set by the first CDdeObject and reset by the last.
  DWORD instance = 0;
  // Number of live CDdeObject instances; the instance is torn down when this drops to zero.
  int uses = 0;
  // The one registered service name, created by the first CDdeServer and freed when the last
  // object goes.
  HSZ service = nullptr;
  // Topic handles per server, searched by OwnerOfTopic on connect.
  std::vector<std::pair<CDdeObject*, HSZ>> topics;
  // Conversations per object, searched by OwnerOfConversation for every transaction on an open
  // conversation.
  std::vector<std::pair<CDdeObject*, HCONV>> conversations;
  // Reached from XTYP_UNREGISTER; set and cleared only by CProtocolServer itself.
  CProtocolServer* protocolServer = nullptr;
};

// A function-local static, so the table exists before the first CDdeObject whatever order objects
// are built in.
DdeShared& Shared() {
  static DdeShared shared;
  return shared;
}

// A string handle of the shared instance, freed with its owner.
class CStringHandle {
 public:
  // Uses the shared instance, so it may only be built while some CDdeObject keeps DDEML running; a
  // failed creation leaves a null handle that the destructor skips.
  explicit CStringHandle(const std::string& text)
      : m_handle(DdeCreateStringHandleA(CDdeObject::Instance(), text.c_str(), CP_WINANSI)) {}
  ~CStringHandle() {
    if (m_handle) DdeFreeStringHandle(CDdeObject::Instance(), m_handle);
  }
  // Copying is refused because two copies would free the same handle twice.
  CStringHandle(const CStringHandle&) = delete;
  CStringHandle& operator=(const CStringHandle&) = delete;
  HSZ Get() const { return m_handle; }

 private:
  HSZ m_handle;
};

// Compares text through DdeCmpStringHandles, which ignores case; answers the first matching
// server, or null when no server holds the topic.
CDdeObject* OwnerOfTopic(HSZ topic) {
  for (auto& [object, handle] : Shared().topics)
    if (DdeCmpStringHandles(handle, topic) == 0) return object;
  return nullptr;
}

// Conversation handles are compared directly; null when the conversation is not in the table.
CDdeObject* OwnerOfConversation(HCONV conversation) {
  for (auto& [object, handle] : Shared().conversations)
    if (handle == conversation) return object;
  return nullptr;
}

bool SameNameNoCase(const std::string& a, const std::string& b) {
  return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

// For XTYP_CONNECT, hsz1 is the topic and hsz2 the service; for conversation transactions, hsz1 is
// the topic and hsz2 the item, which is the order the handlers receive them in. A null answer
// means refused or nothing to return.
HDDEDATA Dispatch(UINT type, HCONV conversation, HSZ hsz1, HSZ hsz2, HDDEDATA data) {
  CJournal& journal = Journal();
  journal.Log(CJournal::kInfo, "Transaction type %d", static_cast<int>(type));
  DdeShared& shared = Shared();
  switch (type) {
    case XTYP_CONNECT:
      journal.Log(CJournal::kInfo, "Connect");
      // Accepts only when a service is registered, the partner named that service, and some server
      // holds the topic; returning TRUE lets DDEML open the conversation.
      if (shared.service && DdeCmpStringHandles(hsz2, shared.service) == 0 && OwnerOfTopic(hsz1))
        return reinterpret_cast<HDDEDATA>(TRUE);
      journal.Log(CJournal::kInfo, "Rejected DDE connect");
      return nullptr;
    case XTYP_CONNECT_CONFIRM:
      journal.Log(CJournal::kInfo, "Connect confirm");
      // The conversation is entered here rather than on XTYP_CONNECT because only the confirm
      // carries the new HCONV.
      if (CDdeObject* owner = OwnerOfTopic(hsz1)) {
        shared.conversations.emplace_back(owner, conversation);
        journal.Log(CJournal::kInfo, "Connect confirm added");
      }
      return nullptr;
    case XTYP_DISCONNECT: {
      journal.Log(CJournal::kInfo, "Disconnect");
      // The owner is looked up before its entry is erased and told only afterwards, so its handler
      // runs with the ended conversation gone; for the protocol server this is when queued links
      // are posted.
      CDdeObject* owner = OwnerOfConversation(conversation);
      std::erase_if(shared.conversations,
                    [&](const auto& pair) { return pair.second == conversation; });
      if (owner) owner->ConversationEnded();
      return nullptr;
    }
    case XTYP_REQUEST:
    case XTYP_ADVREQ: {
      if (type == XTYP_REQUEST) journal.Log(CJournal::kInfo, "Request in");
      CDdeObject* owner = OwnerOfConversation(conversation);
      // Request and advise request share this path: the owner must accept the topic and item
      // before its answer is built.
      if (owner && owner->AcceptTransaction(hsz1, hsz2)) return owner->RequestArriving(hsz1, hsz2);
      return nullptr;
    }
    case XTYP_POKE:
    case XTYP_ADVDATA: {
      if (type == XTYP_POKE) journal.Log(CJournal::kInfo, "Poke in");
      CDdeObject* owner = OwnerOfConversation(conversation);
      // Advise data and pokes both go to PokeArriving, whose base answer is DDE_FNOTPROCESSED.
      return owner ? owner->PokeArriving(hsz1, hsz2, data) : nullptr;
    }
    case XTYP_ADVSTART: {
      CDdeObject* owner = OwnerOfConversation(conversation);
      if (!owner || !owner->AcceptTransaction(hsz1, hsz2)) return nullptr;
      owner->AdviseStart(hsz2);
      // TRUE tells DDEML the advise loop is accepted.
      return reinterpret_cast<HDDEDATA>(TRUE);
    }
    case XTYP_ADVSTOP:
      if (CDdeObject* owner = OwnerOfConversation(conversation)) owner->AdviseStop(hsz2);
      return nullptr;
    case XTYP_EXECUTE:
      // No object takes execute commands, and DDE_FNOTPROCESSED tells the partner so.
      return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
    case XTYP_XACT_COMPLETE:
      return nullptr;
    case XTYP_REGISTER:
      journal.Log(CJournal::kInfo, "Register %s", DdeString(hsz1, kServiceNameChars).c_str());
      return nullptr;
    case XTYP_UNREGISTER: {
      // hsz1 names the service that went away; it may read back empty, which ServiceUnregistered
      // treats as an unnamed service.
      const std::string service = DdeString(hsz1, kServiceNameChars);
      journal.Log(CJournal::kInfo, "Unregister %s", service.c_str());
      if (shared.protocolServer) shared.protocolServer->ServiceUnregistered(service);
      return nullptr;
    }
    case XTYP_ERROR:
      Prompt().Message("A critical DDE error has occured.", PromptButtons::kOk, PromptIcon::kError,
                       "Error");
      return nullptr;
  }
  journal.Log(CJournal::kInfo, "Unrecognised DDE transaction %x", type);
  return nullptr;
}

// The DDEML entry point; the unnamed arguments are the format and the two extra data words.
HDDEDATA CALLBACK DdeCallback(UINT type, UINT, HCONV conversation, HSZ hsz1, HSZ hsz2,
                              HDDEDATA data, ULONG_PTR, ULONG_PTR) {
  // Any exception from a handler or from the journal ends here with a null answer.
  try {
    return Dispatch(type, conversation, hsz1, hsz2, data);
  } catch (...) {
    return nullptr;  // nothing crosses into DDEML
  }
}

// Opens a client for one transaction; journals and answers false when nobody answers.
bool ConnectOrJournal(CDdeClient& client, const std::string& service) {
  UINT error = 0;
  // error stays 0 unless Connect fails and fills it from DdeGetLastError.
  if (client.Connect(error)) return true;
  Journal().Log(CJournal::kError, "Unable to DDE connect to %s - %x", service.c_str(), error);
  return false;
}

}  // namespace

// ---- CDdeObject ---------------------------------------------------------------------------

CDdeObject::CDdeObject() {
  // Derived constructors run after this one, so the instance exists when CDdeClient and CDdeServer
  // create their string handles.
  DdeShared& shared = Shared();
  if (shared.uses == 0) {
    DWORD instance = 0;
    // A failure throws before uses is incremented, leaving the count and instance untouched, so
    // the next object tries initialization again.
    if (DdeInitializeA(&instance, DdeCallback, 0, 0) != DMLERR_NO_ERROR)
      throw DDEError("Failed to initialise DDEML");
    shared.instance = instance;
  }
  ++shared.uses;
}

CDdeObject::~CDdeObject() {
  DdeShared& shared = Shared();
  // Conversations are collected first because RemoveConversation erases from the very vector the
  // loop would otherwise be walking.
  std::vector<HCONV> mine;
  for (auto& [object, conversation] : shared.conversations)
    if (object == this) mine.push_back(conversation);
  for (HCONV conversation : mine) {
    DdeDisconnect(conversation);
    RemoveConversation(conversation);
  }
  // Only the last object unregisters the service and uninitializes; earlier destructions leave
  // both for the remaining objects.
  if (--shared.uses > 0) return;
  if (shared.service) {
    // The service is unregistered and its handle freed before DdeUninitialize, which ends the
    // instance they belong to.
    DdeNameService(shared.instance, shared.service, nullptr, DNS_UNREGISTER);
    DdeFreeStringHandle(shared.instance, shared.service);
    shared.service = nullptr;
  }
  DdeUninitialize(shared.instance);
  shared.instance = 0;
}

// Zero when no CDdeObject exists.
DWORD CDdeObject::Instance() { return Shared().instance; }

HDDEDATA CDdeObject::PokeArriving(HSZ, HSZ, HDDEDATA) {
  return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
}

HDDEDATA CDdeObject::RequestArriving(HSZ, HSZ) { return nullptr; }

// By default nothing is accepted, so requests and advise starts are refused.
bool CDdeObject::AcceptTransaction(HSZ, HSZ) { return false; }

void CDdeObject::AddConversation(HCONV conversation) {
  Shared().conversations.emplace_back(this, conversation);
}

// Matches both object and handle, so another object's entry for the same conversation stays.
void CDdeObject::RemoveConversation(HCONV conversation) {
  std::erase_if(Shared().conversations, [&](const auto& pair) {
    return pair.first == this && pair.second == conversation;
  });
}

// ---- CDdeClient ---------------------------------------------------------------------------

CDdeClient::CDdeClient(const std::string& service, const std::string& topic)
    : m_hszService(DdeCreateStringHandleA(Instance(), service.c_str(), CP_WINANSI)),
      m_hszTopic(DdeCreateStringHandleA(Instance(), topic.c_str(), CP_WINANSI)) {}

// Disconnect comes first so the table drops the conversation before the string handles that opened
// it are freed.
CDdeClient::~CDdeClient() {
  Disconnect();
  if (m_hszService) DdeFreeStringHandle(Instance(), m_hszService);
  if (m_hszTopic) DdeFreeStringHandle(Instance(), m_hszTopic);
}

bool CDdeClient::Connect(UINT& error) {
  // Blocks until the server answers the connect or DDEML gives up.
  m_hConv = DdeConnect(Instance(), m_hszService, m_hszTopic, nullptr);
  if (!m_hConv) {
    error = DdeGetLastError(Instance());
    return false;
  }
  // Entered so that transactions DDEML routes to the callback on this conversation find this
  // client.
  AddConversation(m_hConv);
  return true;
}

void CDdeClient::Disconnect() {
  // Does nothing when no conversation is open, so the destructor may call it after an explicit
  // Disconnect.
  if (!m_hConv) return;
  DdeDisconnect(m_hConv);
  RemoveConversation(m_hConv);
  m_hConv = nullptr;
}

// ---- CDdeServer ---------------------------------------------------------------------------

CDdeServer::CDdeServer(const std::string& service, const std::string& topic) {
  DdeShared& shared = Shared();
  // Only the first server registers; later servers reuse the registered name whatever `service`
  // they pass.
  if (!shared.service) {
    HSZ name = DdeCreateStringHandleA(Instance(), service.c_str(), CP_WINANSI);
    // If creating or registering the name fails, the name is freed and the constructor throws,
    // leaving shared.service null so a later server tries again.
    if (!name || !DdeNameService(Instance(), name, nullptr, DNS_REGISTER)) {
      if (name) DdeFreeStringHandle(Instance(), name);
      throw DDEError("Could not reqister service");
    }
    shared.service = name;
  }
  // The handle is kept in m_topics, to be freed later, and in the shared table, so connects to
  // this topic find this server.
  HSZ topicHandle = DdeCreateStringHandleA(Instance(), topic.c_str(), CP_WINANSI);
  m_topics.push_back(topicHandle);
  shared.topics.emplace_back(this, topicHandle);
}

CDdeServer::~CDdeServer() {
  // Removed from the table before the handles are freed, so no later lookup compares against a
  // freed handle.
  std::erase_if(Shared().topics, [&](const auto& pair) { return pair.first == this; });
  for (HSZ topic : m_topics) DdeFreeStringHandle(Instance(), topic);
}

// ---- CProtocolServer ------------------------------------------------------------------------

CProtocolServer::CProtocolServer(std::function<bool()> isRegistered,
                                 std::function<void(long, std::string)> post,
                                 std::function<void()> browserGone,
                                 std::function<void()> someServiceGone)
    : CDdeServer("CACHEFERRET", "WWW_OpenURL"),
      m_isRegistered(std::move(isRegistered)),
      m_post(std::move(post)),
      m_browserGone(std::move(browserGone)),
      m_someServiceGone(std::move(someServiceGone)) {
  // Lets XTYP_UNREGISTER reach this server; a later protocol server would replace it.
  Shared().protocolServer = this;
}

CProtocolServer::~CProtocolServer() {
  // Cleared only if no other protocol server has taken the slot since.
  if (Shared().protocolServer == this) Shared().protocolServer = nullptr;
}

void CProtocolServer::ServiceUnregistered(const std::string& service) {
  if (service.empty()) {
    // Some systems (Wine) give no name for another program's service.
    if (m_someServiceGone) m_someServiceGone();
    return;
  }
  // With no browser service set, no unregister counts as the browser leaving; names compare
  // ignoring case, so "foo" matches "FOO".
  if (m_strBrowserService.empty() || !SameNameNoCase(service, m_strBrowserService)) return;
  Journal().Log(CJournal::kInfo, "Browser %s closed", service.c_str());
  if (m_browserGone) m_browserGone();
}

HDDEDATA CProtocolServer::RequestArriving(HSZ, HSZ item) {
  // Any program on the machine may send this: read a bounded item and hand on only a URL, which
  // the main frame looks up among the shown document's entries.
  const std::string text = DdeString(item, ferret::browser::kMaxOpenUrlItem);
  Journal().Log(CJournal::kInfo, "WWW_OPENURL data %s", text.c_str());
  // Links are kept only while the protocol is registered and a receiver exists; they wait for the
  // conversation to end before being posted.
  if (m_isRegistered && m_isRegistered() && m_post)
    if (auto request = ferret::browser::ParseOpenUrlItem(text))
      m_waitingLinks.push_back({request->windowId, std::move(request->url)});
  // sizeof counts the terminator, so the answer holds two bytes, '1' and NUL, as CF_TEXT text.
  static const char kAnswer[] = "1";
  return DdeCreateDataHandle(Instance(), reinterpret_cast<LPBYTE>(const_cast<char*>(kAnswer)),
                             sizeof kAnswer, 0, item, CF_TEXT, 0);
}

// Called on XTYP_DISCONNECT. Swapping the queue out first leaves m_waitingLinks empty while m_post
// runs, so a link queued meanwhile waits for the next conversation end instead of changing the
// vector being walked.
void CProtocolServer::ConversationEnded() {
  std::vector<FollowedLink> links;
  links.swap(m_waitingLinks);
  for (FollowedLink& link : links) m_post(link.windowId, std::move(link.url));
}

// ---- the client transactions ----------------------------------------------------------------

bool DdeRequest(const std::string& service, const std::string& topic, const std::string& item,
                std::string& reply, std::size_t maxReply) {
  // Cleared first, so every false return and every declined request leave an empty reply.
  reply.clear();
  CDdeClient client(service, topic);
  if (!ConnectOrJournal(client, service)) return false;
  // The item handle is freed at scope end, after the transaction.
  CStringHandle itemHandle(item);
  DWORD result = 0;
  HDDEDATA data = DdeClientTransaction(nullptr, 0, client.Conversation(), itemHandle.Get(), CF_TEXT,
                                       XTYP_REQUEST, kTransactionTimeoutMs, &result);
  // A null answer is a failure, except DMLERR_NOTPROCESSED, where the partner declined; that
  // returns true with an empty reply.
  if (!data) {
    const UINT error = DdeGetLastError(CDdeObject::Instance());
    Journal().Log(CJournal::kError, "%s DDE request %s failed - %x", topic.c_str(), item.c_str(),
                  error);
    return error == DMLERR_NOTPROCESSED;
  }
  // DdeGetData with no buffer gives the data's size, and the copy is cut at maxReply: a 600-byte
  // reply with maxReply 255 yields 255 bytes.
  const DWORD size = DdeGetData(data, nullptr, 0, 0);
  reply.resize(std::min<std::size_t>(size, maxReply));
  if (!reply.empty())
    DdeGetData(data, reinterpret_cast<LPBYTE>(reply.data()), static_cast<DWORD>(reply.size()), 0);
  DdeFreeDataHandle(data);
  Journal().Log(CJournal::kInfo, "%s DDE request successful", topic.c_str());
  return true;
}

bool DdePoke(const std::string& service, const std::string& topic, const std::string& item,
             const std::string& data) {
  CDdeClient client(service, topic);
  if (!ConnectOrJournal(client, service)) return false;
  CStringHandle itemHandle(item);
  DWORD result = 0;
  // Copied because DdeClientTransaction takes a non-const byte pointer.
  std::string bytes = data;
  if (DdeClientTransaction(reinterpret_cast<LPBYTE>(bytes.data()), static_cast<DWORD>(bytes.size()),
                           client.Conversation(), itemHandle.Get(), CF_TEXT, XTYP_POKE,
                           kTransactionTimeoutMs, &result))
    return true;
  Journal().Log(CJournal::kError, "%s DDE poke %s failed - %x", topic.c_str(), item.c_str(),
                DdeGetLastError(CDdeObject::Instance()));
  return false;
}

bool DdeExecute(const std::string& service, const std::string& topic, const std::string& command) {
  CDdeClient client(service, topic);
  if (!ConnectOrJournal(client, service)) return false;
  DWORD result = 0;
  std::string bytes = command;
  // Execute carries no item and format 0, as DDEML expects for XTYP_EXECUTE.
  if (DdeClientTransaction(reinterpret_cast<LPBYTE>(bytes.data()), static_cast<DWORD>(bytes.size()),
                           client.Conversation(), nullptr, 0, XTYP_EXECUTE, kTransactionTimeoutMs,
                           &result))
    return true;
  Journal().Log(CJournal::kError, "DDE %s execute failed - %x", topic.c_str(),
                DdeGetLastError(CDdeObject::Instance()));
  return false;
}

std::string DdeString(HSZ handle, std::size_t maxChars) {
  // One character more than maxChars leaves room for the terminator DdeQueryStringA writes. Its
  // returned length excludes that terminator and is cut to maxChars; for example, "CACHEFERRET"
  // with maxChars 81 gives length 11 and stays 11 characters.
  std::string text(maxChars + 1, '\0');
  const DWORD length = DdeQueryStringA(CDdeObject::Instance(), handle, text.data(),
                                       static_cast<DWORD>(text.size()), CP_WINANSI);
  text.resize(std::min<std::size_t>(length, maxChars));
  // A handle the system cannot name may still report a length.
  text.resize(std::strlen(text.c_str()));
  return text;
}
