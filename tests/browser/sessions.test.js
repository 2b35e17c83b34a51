// Tabs and machines: every tab sees the one machine, a tab that comes back sees it as it is
// now, a viewing tab cannot type, and --each gives every tab a machine of its own, up to its
// maximum.
"use strict";

const assert = require("node:assert");
const net = require("node:net");
const { test } = require("node:test");
const { Demo, useBrowser, reference, expectPicture, openTab, act, canvasPng } =
  require("./support.js");

const browser = useBrowser();

// A TCP relay to the demo that the test can cut: every connection through it drops, and new
// ones are refused until it is mended.
class Relay {
  constructor(port) {
    this.sockets = new Set();
    this.cut = false;
    this.server = net.createServer((client) => {
      if (this.cut) return client.destroy();
      const upstream = net.connect(port, "127.0.0.1");
      for (const s of [client, upstream]) {
        this.sockets.add(s);
        s.on("close", () => this.sockets.delete(s));
        s.on("error", () => {});
      }
      client.pipe(upstream).pipe(client);
      client.on("close", () => upstream.destroy());
      upstream.on("close", () => client.destroy());
    });
  }
  listen() {
    return new Promise((resolve) => this.server.listen(0, "127.0.0.1", () =>
      resolve(this.server.address().port)));
  }
  cutAll() {
    this.cut = true;
    for (const s of this.sockets) s.destroy();
  }
  mend() {
    this.cut = false;
  }
  close() {
    this.cutAll();
    this.server.close();
  }
}

test("two tabs show one machine and either types into it", async () => {
  const demo = await Demo.start();
  try {
    const first = await openTab(browser(), demo.url);
    const second = await openTab(browser(), demo.url);
    await act(first, "Enter");
    await expectPicture(second, reference(["Enter"], demo.cwd), "the second tab, after the first typed");
    await act(second, "Down");
    await expectPicture(first, reference(["Enter", "Down"], demo.cwd), "the first tab, after the second typed");
  } finally {
    await demo.stop();
  }
});

test("a tab cut off while the screen changed comes back to the new screen", async () => {
  const demo = await Demo.start();
  const relay = new Relay(demo.port);
  try {
    const relayed = `http://127.0.0.1:${await relay.listen()}/?t=${new URL(demo.url).searchParams.get("t")}`;
    const away = await openTab(browser(), relayed);
    const other = await openTab(browser(), demo.url);
    relay.cutAll();
    await away.waitForFunction(() => document.body.dataset.state === "lost");
    const before = await canvasPng(away);
    await act(other, "Enter");
    await act(other, "Down");
    const now = reference(["Enter", "Down"], demo.cwd);
    await expectPicture(other, now, "the tab that stayed");
    relay.mend();
    // The page's clock is stopped: run it past the first retry, to a moment where both
    // blinks are in their visible halves again (frame 68 of 70 a second).
    await away.clock.runFor(972);
    await away.waitForFunction(() => document.body.dataset.state === "live");
    await expectPicture(away, now, "the tab that came back");
    assert.notStrictEqual(before, await canvasPng(away));
  } finally {
    relay.close();
    await demo.stop();
  }
});

test("a viewing tab sees the machine but cannot type into it", async () => {
  const demo = await Demo.start(["--view-token"]);
  try {
    assert.ok(demo.viewUrl, "a second address for watching");
    assert.notStrictEqual(new URL(demo.viewUrl).searchParams.get("t"),
                          new URL(demo.url).searchParams.get("t"));
    const viewer = await openTab(browser(), demo.viewUrl);
    assert.match(await viewer.locator("#notice").textContent(), /cannot type/);
    const title = reference([], demo.cwd);
    await act(viewer, "Enter");
    await act(viewer, "F9");
    await new Promise((resolve) => setTimeout(resolve, 500));
    await expectPicture(viewer, title, "the viewing tab, after it pressed keys");
    const typer = await openTab(browser(), demo.url);
    await expectPicture(typer, title, "the typing tab: the viewer's keys went nowhere");
    await act(typer, "Enter");
    await expectPicture(viewer, reference(["Enter"], demo.cwd), "the viewing tab, after the other typed");
  } finally {
    await demo.stop();
  }
});

test("--each gives every tab a machine of its own, up to --max-sessions", async () => {
  const demo = await Demo.start(["--each", "--max-sessions", "2"]);
  try {
    const first = await openTab(browser(), demo.url);
    const second = await openTab(browser(), demo.url);
    await act(first, "Enter");
    await expectPicture(first, reference(["Enter"], demo.cwd), "the first tab's machine");
    await new Promise((resolve) => setTimeout(resolve, 300));
    await expectPicture(second, reference([], demo.cwd), "the second tab's machine, untouched");

    const third = await (await browser().newContext()).newPage();
    const response = await third.goto(demo.url);
    assert.strictEqual(response.status(), 503);
    assert.match(await third.textContent("body"), /Busy/);

    // Closing a tab ends its process as a hang-up does, and frees its place.
    await first.context().close();
    const end = Date.now() + 10000;
    let status = 503;
    while (status === 503 && Date.now() < end) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      status = (await third.goto(demo.url)).status();
    }
    assert.strictEqual(status, 200, "a place freed by the closed tab");
  } finally {
    await demo.stop();
  }
});

test("with --each a viewing tab's own session takes no keys from it", async () => {
  const demo = await Demo.start(["--each", "--view-token"]);
  try {
    const viewer = await openTab(browser(), demo.viewUrl);
    assert.match(await viewer.locator("#notice").textContent(), /cannot type/);
    await act(viewer, "Enter");
    await new Promise((resolve) => setTimeout(resolve, 500));
    await expectPicture(viewer, reference([], demo.cwd), "the viewing tab's session, after it pressed Enter");
  } finally {
    await demo.stop();
  }
});
