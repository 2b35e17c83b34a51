// What the server refuses, where it listens, and TLS.
"use strict";

const assert = require("node:assert");
const { execFileSync } = require("node:child_process");
const crypto = require("node:crypto");
const fs = require("node:fs");
const http = require("node:http");
const https = require("node:https");
const os = require("node:os");
const path = require("node:path");
const { test } = require("node:test");
const { Demo, useBrowser, reference, expectPicture } = require("./support.js");

const browser = useBrowser();

// A WebSocket handshake by hand: the status it is answered with, and any bytes after it.
function handshake(demo, { token, origin, transport = http, port = demo.port }) {
  return new Promise((resolve, reject) => {
    const headers = {
      Connection: "Upgrade",
      Upgrade: "websocket",
      "Sec-WebSocket-Version": "13",
      "Sec-WebSocket-Key": crypto.randomBytes(16).toString("base64"),
      Host: `127.0.0.1:${port}`,
    };
    if (origin !== undefined) headers.Origin = origin;
    const request = transport.request({
      host: "127.0.0.1", port, path: "/ws" + (token === undefined ? "" : "?t=" + token), headers,
      rejectUnauthorized: false,
    });
    request.on("upgrade", (response, socket, head) => {
      const data = [head];
      socket.on("data", (d) => data.push(d));
      setTimeout(() => {
        socket.destroy();
        resolve({ status: response.statusCode, after: Buffer.concat(data) });
      }, 300);
    });
    request.on("response", (response) => {
      const data = [];
      response.on("data", (d) => data.push(d));
      response.on("end", () => resolve({ status: response.statusCode, after: Buffer.concat(data) }));
    });
    request.on("error", reject);
    request.end();
  });
}

function get(url, transport = http) {
  return new Promise((resolve, reject) => {
    transport.get(url, { rejectUnauthorized: false }, (response) => {
      response.resume();
      response.on("end", () => resolve(response.statusCode));
    }).on("error", reject);
  });
}

test("the page and its WebSocket are refused without the token or the page's Origin", async () => {
  const demo = await Demo.start();
  try {
    const token = new URL(demo.url).searchParams.get("t");
    const wrong = token.replace(/./, (c) => (c === "0" ? "1" : "0"));
    assert.strictEqual(await get(demo.url), 200);
    assert.strictEqual(await get(`${demo.origin}/`), 403, "the page without the token");
    assert.strictEqual(await get(`${demo.origin}/?t=${wrong}`), 403, "the page with another token");

    const accepted = await handshake(demo, { token, origin: demo.origin });
    assert.strictEqual(accepted.status, 101, "the page's own handshake");
    assert.ok(accepted.after.length > 4000, "the whole screen follows the handshake");
    const refusals = {
      "no token": { origin: demo.origin },
      "another token": { token: wrong, origin: demo.origin },
      "another Origin": { token, origin: "http://example.com" },
      "another port's Origin": { token, origin: `http://127.0.0.1:${demo.port + 1}` },
      "no Origin": { token },
    };
    for (const [what, request] of Object.entries(refusals)) {
      const refused = await handshake(demo, request);
      assert.strictEqual(refused.status, 403, what);
      assert.ok(!refused.after.includes("Didezavuzo"), `${what}: nothing of the screen`);
    }
  } finally {
    await demo.stop();
  }
});

// Listening sockets on a port, from /proc/net: their local addresses in hex.
function listeners(port) {
  const found = [];
  for (const table of ["/proc/net/tcp", "/proc/net/tcp6"]) {
    if (!fs.existsSync(table)) continue;
    for (const line of fs.readFileSync(table, "utf8").split("\n").slice(1)) {
      const fields = line.trim().split(/\s+/);
      if (fields.length < 4 || fields[3] !== "0A") continue;  // LISTEN
      const [address, hexPort] = fields[1].split(":");
      if (parseInt(hexPort, 16) === port) found.push(address);
    }
  }
  return found;
}

test("by default it listens on the loopback alone, and says so when told otherwise", async () => {
  const demo = await Demo.start(["--listen", ":0"]);
  try {
    assert.strictEqual(new URL(demo.url).hostname, "127.0.0.1");
    assert.deepStrictEqual(listeners(demo.port), ["0100007F"]);
    assert.doesNotMatch(demo.stderr, /Warning/);
  } finally {
    await demo.stop();
  }
  const open = await Demo.start(["--listen", "0.0.0.0:0"]);
  try {
    assert.match(open.stderr, /Warning: serving on 0\.0\.0\.0/);
    assert.deepStrictEqual(listeners(open.port), ["00000000"]);
  } finally {
    await open.stop();
  }
});

test("--tls serves the page and its WebSocket over TLS", async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "vrk-tls-"));
  const cert = path.join(dir, "cert.pem"), key = path.join(dir, "key.pem");
  execFileSync("openssl", ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                           "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert],
               { stdio: "ignore" });
  const demo = await Demo.start(["--tls", cert, key]);
  try {
    assert.match(demo.url, /^https:\/\/127\.0\.0\.1:\d+\/\?t=[0-9a-f]{32}$/);
    assert.strictEqual(await get(demo.url, https), 200);
    const token = new URL(demo.url).searchParams.get("t");
    assert.strictEqual((await handshake(demo, { token, origin: demo.origin, transport: https })).status, 101);
    assert.strictEqual((await handshake(demo, { token, origin: `http://127.0.0.1:${demo.port}`,
                                                transport: https })).status, 403,
                       "the plain page's Origin is not the TLS page's");
    const context = await browser().newContext({ ignoreHTTPSErrors: true, viewport: { width: 800, height: 450 } });
    const page = await context.newPage();
    await page.clock.install();
    await page.clock.pauseAt(Date.now() + 60000);
    await page.goto(demo.url);
    await expectPicture(page, reference([], demo.cwd), "the title page over TLS");
    await context.close();
  } finally {
    await demo.stop();
    fs.rmSync(dir, { recursive: true });
  }
});

test("wrong options and a taken port are said in one line, and the demo ends with 2", async () => {
  const taken = http.createServer();
  await new Promise((resolve) => taken.listen(0, "127.0.0.1", resolve));
  const cases = [["--listen", "localhost:80"], ["--max-sessions", "0", "--each"],
                 ["--tls", "/nonexistent/cert.pem", "/nonexistent/key.pem"],
                 ["--listen", `127.0.0.1:${taken.address().port}`]];
  try {
    for (const args of cases) {
      const demo = new Demo(args);
      await assert.rejects(demo.ready, args.join(" "));
      assert.strictEqual(await demo.exit, 2, `${args.join(" ")}: ${demo.stderr}`);
      assert.match(demo.stderr, /^The browser display cannot start: [^\n]*\.\n$/, args.join(" "));
    }
  } finally {
    taken.close();  // an open server would keep the test's process, and so the run, alive
  }
});
