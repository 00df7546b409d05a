/*
 * Sells gold for diamonds on the spot and turns purchases of diamonds into orders. The packages
 * and channels are read from seeds when the topic is built and stay constant. A request names just
 * an id or a code, and the price and count come from the matching entry. Diamonds are not credited
 * here: Orders does that once an order is approved.
 */
#include "practice_server/core/world.h"
#include "practice_server/shop/orders.h"

namespace practice {
namespace {

// Gives the first match as a reference into `entries`, which must therefore outlive it. A value
// that is not found ends the request with the refusal, so callers need no check.
const Json& FindEntry(const Json& entries, const char* key, const std::string& value,
                      const std::string& refusal) {
  for (const Json& entry : entries) {
    if (entry.at(key) == value) return entry;
  }
  throw Refusal(refusal);
}

// The gold and diamond packages and the ways to pay for them.
class Shop : public Topic {
 public:
  explicit Shop(World& world) : Topic(world), orders(world.Get<Orders>()) {
    On("g/QDGetShopInfo", &Shop::ListPackages);
    On("g/QDBuyGold", &Shop::BuyGold);
    On("g/QDBuyDiamond", &Shop::BuyDiamonds);
    On("g/QDGetPayChannels", &Shop::ListCategories);
    On("g/QDGetRechargeChannels", &Shop::ListChannels);
    On("g/QDCreateRechargeOrder", &Shop::PlaceOrder);
  }

 private:
  void ListPackages(Request& request) const {
    // 1 asks for the gold packages, 2 for the diamonds, and the reply repeats the number.
    const bool isGold = request.Int(0, 1, 2) == 1;
    Json list = Json::array();
    for (const Json& package : catalogue.at(isGold ? "gold" : "diamonds")) {
      const Json& price = package.at("price");
      // Gold is paid for in diamonds, so its price becomes text with that unit, while a diamond
      // package's price goes out as the catalogue holds it.
      list.push_back({{"id", package.at("id")},
                      {"count", package.at("count").dump()},
                      {"costGold", isGold ? Json(price.dump() + "钻石") : price}});
    }
    request.Reply({{"type", isGold ? "1" : "2"}, {"list", list}, {"currency", "USD"}});
  }

  void BuyGold(Request& request) const {
    const Json& package = FindEntry(catalogue.at("gold"), "id", request.Text(0), "商品不存在");
    User& user = request.Sender();
    const int price = package.at("price");
    // Checked before either balance changes, so a refused purchase costs nothing.
    Require(user.diamonds >= price, "钻石不足");
    user.diamonds -= price;
    user.gold += package.at("count").get<int>();
    // The reply makes the page show the balances that the client holds by then.
    user.PushBalances();
    request.Reply({{"message", "购买成功"}});
  }

  DiamondPackage PackageOf(const std::string& id) const {
    const Json& package = FindEntry(catalogue.at("diamonds"), "id", id, "商品不存在");
    // The catalogue must hold the count as a number and the price as a string, or the conversion
    // throws.
    return {id, package.at("count"), package.at("price")};
  }

  // The short road, for a client without its recharge popup.
  void BuyDiamonds(Request& request) {
    const std::string code = request.Text(0);
    // The part of the code before the first underscore names the category: "a_b" is looked up
    // under "a", and then whole among that category's modes. A code without an underscore serves
    // as both.
    const Json& category = FindEntry(catalogue.at("categories"), "code",
                                     code.substr(0, code.find('_')), "支付方式无效");
    const Json& mode = FindEntry(category.at("modes"), "code", code, "支付方式无效").at("mode");
    const DiamondPackage package = PackageOf(request.Text(1));
    // Just the online mode places an order here. In other modes the url stays empty and nothing is
    // stored.
    request.Reply({{"mode", mode},
                   {"category", category.at("code")},
                   {"channel", code},
                   {"packageId", package.id},
                   {"diamond", std::to_string(package.count)},
                   {"rmb", package.price},
                   {"url", mode == "online" ? orders.PlaceOnline(request.Sender(), package) : ""}});
  }

  void ListCategories(Request& request) const {
    request.Reply({{"categories", catalogue.at("categories")}});
  }

  void ListChannels(Request& request) const {
    // Works on a copy, as the links are added for this reply and the seed stays as it was read.
    Json list = channels;
    for (Json& channel : list) {
      if (!channel.contains("receiveAddress")) continue;
      // Escaped so that characters such as "&" in the address do not end the query parameter.
      channel["qrUrl"] = world.web.Url("/v1/create-qr-code/?size=520x520&margin=24&data=" +
                                       EscapeUrl(channel["receiveAddress"].get<std::string>()));
    }
    request.Reply(
        {{"channels", list}, {"hasPending", Flag(orders.HasPendingTransfer(request.Sender()))}});
  }

  void PlaceOrder(Request& request) {
    const Json& channel = FindEntry(channels, "configId", request.Text(0), "通道无效");
    const DiamondPackage package = PackageOf(request.Text(1));
    Json reply = {{"channelType", channel.at("channelType")}};
    if (channel.at("channelType") == "GATEWAY") {
      reply["payUrl"] = orders.PlaceOnline(request.Sender(), package);
      reply["message"] = "请在浏览器中完成支付";
    } else {
      // Trimming turns a reference of blanks into an empty one, which PlaceTransfer refuses.
      orders.PlaceTransfer(request.Sender(), package, Trim(request.Text(2)));
      reply["message"] = "已提交，等待审核到账";
    }
    // Sent last, so the message of success goes out when the order is already stored.
    request.Reply(reply);
  }

  Orders& orders;
  const Json catalogue = LoadSeed("shop");
  const Json channels = LoadSeed("pay_channels");
};

const RegisterTopic<Shop> registration;

}  // namespace
}  // namespace practice
