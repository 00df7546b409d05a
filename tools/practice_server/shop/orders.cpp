/*
 * Keeps diamond orders from placing to settling. Both ways of buying end in Place, which numbers
 * the order and leaves it pending. The form that Describe draws for it posts back to the same
 * page, where Settle credits or closes the order before the page is drawn again. A settled order
 * stays in the map and cannot change any more.
 */
#include "practice_server/shop/orders.h"

namespace practice {
namespace {

const RegisterTopic<Orders> registration;

// Five per cent, rounded, and at least one diamond: what the client promises.
int TransferBonus(int diamonds) { return std::max(1, (5 * diamonds + 50) / 100); }

}  // namespace

Orders::Orders(World& world) : Topic(world) {
  OnPage("/orders", &Orders::ShowAll);
  OnPage("/pay", &Orders::ShowPayPage);
}

bool Orders::HasPendingTransfer(const User& user) const {
  return std::ranges::any_of(orders, [&](const auto& entry) {
    const Order& order = entry.second;
    return order.user == &user && order.IsTransfer() && order.state == State::kPending;
  });
}

void Orders::PlaceTransfer(User& user, const DiamondPackage& package,
                           const std::string& reference) {
  Require(!reference.empty(), "请填写转账流水号/TxID");
  Require(TextLength(reference) <= 128, "流水号过长");
  // The bonus becomes part of the order, so Settle needs no rule for it: 330 diamonds earn (1650 +
  // 50) / 100 = 17 and are stored as 347.
  Place({&user, package.count + TransferBonus(package.count), package.price, reference});
}

std::string Orders::PlaceOnline(User& user, const DiamondPackage& package) {
  // Leaving out the reference is what marks the order as an online one.
  return world.web.Url(fmt::format("/pay?order={}", Place({&user, package.count, package.price})));
}

int Orders::Place(Order order) {
  // A pending transfer blocks new orders of both kinds, whereas a pending online order blocks
  // none.
  Require(!HasPendingTransfer(*order.user), "您有一笔订单正在审核，请稍后再试");
  order.placedAt = world.clock.Now();
  // Orders are never erased, so the ids run from 1 without gaps. IdOf relies on this when it
  // checks an id against the size.
  const int id = static_cast<int>(orders.size()) + 1;
  orders.emplace(id, std::move(order));
  return id;
}

int Orders::IdOf(const WebRequest& request) const {
  const int64_t id = ParseNumber(request.Parameter("order")).value_or(0);
  Require(id >= 1 && id <= std::ssize(orders), "订单不存在");
  return static_cast<int>(id);
}

void Orders::Settle(const WebRequest& request) {
  const std::string answer = request.Parameter("answer");
  // Has to come before IdOf, which refuses a request without an order: a plain visit to "/orders"
  // names none.
  if (answer.empty()) return;
  Order& order = orders.at(IdOf(request));
  // Reloading the page sends the answer again.
  if (order.state != State::kPending) return;
  // Whatever the answer is, if not "approve", it closes the order.
  order.state = answer == "approve" ? State::kCredited : State::kClosed;
  if (order.state == State::kCredited) {
    order.user->diamonds += order.diamonds;
    order.user->PushBalances();
  }
}

std::string Orders::Describe(int id, std::string_view page) const {
  const Order& order = orders.at(id);
  const std::string ending =
      order.state == State::kPending
          ? fmt::format(R"(<form method="post" action="{}?order={}">
<button name="answer" value="approve">{}</button>
<button name="answer" value="reject" class="plain">{}</button></form>)",
                        page, id, order.IsTransfer() ? "通过" : "确认支付",
                        order.IsTransfer() ? "驳回" : "取消订单")
          : fmt::format("<p>{}</p>", order.state == State::kCredited ? "<b>已到账</b>" : "已关闭");
  return fmt::format(
      "<section><b>{} 钻石</b> · ${}<br>{}（ID {}）· {}<br><small>订单 {} · {}</small>{}</section>",
      order.diamonds, order.price, EscapeHtml(order.user->name), order.user->id,
      order.IsTransfer() ? "流水号 " + EscapeHtml(order.reference) : "在线支付", id,
      DateText(order.placedAt), ending);
}

WebResponse Orders::ShowAll(const WebRequest& request) {
  Settle(request);
  std::string content = R"(<p>通过后，钻石立即到账。<a href="/orders">刷新</a></p>)";
  for (const auto& [id, order] : orders) content += Describe(id, "/orders");
  if (orders.empty()) content += "<section><small>暂无订单</small></section>";
  return HtmlPage("订单审核", content);
}

WebResponse Orders::ShowPayPage(const WebRequest& request) {
  const int id = IdOf(request);
  // Checked ahead of Settle, so that this page cannot settle a transfer.
  Require(!orders.at(id).IsTransfer(), "订单不存在");
  Settle(request);
  return HtmlPage("练习收银台", "<p>这里不会产生真实扣款。</p>" + Describe(id, "/pay"));
}

}  // namespace practice
