// FERRET's DDE layer over DDEML: one DDE instance shared by every DDE object of the process,
// the client transactions that talk to the browser, and the servers that answer it.
#pragma once

#include <windows.h>

#include <ddeml.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Raised when DDE cannot be used at all (DDEML would not start, the service would not register).
class DDEError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A user of the shared DDE instance. The first object starts DDEML, the last one stops it;
// an object's destruction disconnects every conversation it holds.
class CDdeObject {
 public:
  CDdeObject();
  virtual ~CDdeObject();
  CDdeObject(const CDdeObject&) = delete;
  CDdeObject& operator=(const CDdeObject&) = delete;

  virtual void Hook() {}
  // Poke or advise data arriving on a conversation of this object.
  virtual HDDEDATA PokeArriving(HSZ topic, HSZ item, HDDEDATA data);
  // A request on a conversation of this object: the answer, or none.
  virtual HDDEDATA RequestArriving(HSZ topic, HSZ item);
  // The partner ended a conversation of this object.
  virtual void ConversationEnded() {}
  virtual void AdviseStart(HSZ item) { (void)item; }
  virtual void AdviseStop(HSZ item) { (void)item; }
  // Whether this object takes a transaction on `topic` for `item`.
  virtual bool AcceptTransaction(HSZ topic, HSZ item);

  // The shared DDEML instance.
  static DWORD Instance();

 protected:
  // Enters or removes a conversation of this object in the shared table.
  void AddConversation(HCONV conversation);
  void RemoveConversation(HCONV conversation);
};

// One conversation with a service on a topic.
class CDdeClient : public CDdeObject {
 public:
  CDdeClient(const std::string& service, const std::string& topic);
  ~CDdeClient() override;

  // Opens the conversation; false when nobody answers (the DDE error number in `error`).
  bool Connect(UINT& error);
  void Disconnect();
  HCONV Conversation() const { return m_hConv; }

 private:
  HSZ m_hszService;
  HSZ m_hszTopic;
  HCONV m_hConv = nullptr;
};

// A server of the process's one DDE service, answering up to ten topics.
class CDdeServer : public CDdeObject {
 public:
  // Registers `service` (only the first server's name counts) and serves `topic`.
  CDdeServer(const std::string& service, const std::string& topic);
  ~CDdeServer() override;

 private:
  std::vector<HSZ> m_topics;
};

// "CACHEFERRET" on "WWW_OpenURL": the browser hands it the links the user follows once the
// protocol is registered; it posts each link to FERRET's main frame once the browser has ended
// the conversation that brought it. Showing the link means a conversation the other way, and a
// browser still waiting for its own to close may not answer one (under Wine it answers after
// ten seconds). It also watches the browser's service go away.
class CProtocolServer : public CDdeServer {
 public:
  // `isRegistered` tells whether the browser accepted the protocol registration.
  // `post`(windowId, url) hands a followed link on; `browserGone` runs when a service named
  // `browserService` (case-blind) unregisters, `someServiceGone` when the system did not say
  // which service went (the browser may be gone: ask it).
  CProtocolServer(std::function<bool()> isRegistered,
                  std::function<void(long windowId, std::string url)> post,
                  std::function<void()> browserGone, std::function<void()> someServiceGone);
  ~CProtocolServer() override;

  void SetBrowserService(std::string service) { m_strBrowserService = std::move(service); }
  // Called by the DDE layer when a service unregisters.
  void ServiceUnregistered(const std::string& service);

  bool AcceptTransaction(HSZ, HSZ) override { return true; }
  HDDEDATA RequestArriving(HSZ topic, HSZ item) override;
  void ConversationEnded() override;

 private:
  struct FollowedLink {
    long windowId;
    std::string url;
  };
  std::vector<FollowedLink> m_waitingLinks;
  std::function<bool()> m_isRegistered;
  std::function<void(long, std::string)> m_post;
  std::function<void()> m_browserGone;
  std::function<void()> m_someServiceGone;
  std::string m_strBrowserService;
};

// One transaction each with a time-out of 10 seconds, journaled. A request that the browser
// declines (DMLERR_NOTPROCESSED) counts as done, with no reply.
bool DdeRequest(const std::string& service, const std::string& topic, const std::string& item,
                std::string& reply, std::size_t maxReply);
bool DdePoke(const std::string& service, const std::string& topic, const std::string& item,
             const std::string& data);
bool DdeExecute(const std::string& service, const std::string& topic, const std::string& command);

// The text of a string handle of the shared instance, at most `maxChars` characters.
std::string DdeString(HSZ handle, std::size_t maxChars);
